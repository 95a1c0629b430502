// SPDX-FileCopyrightText: 2026 The navigation pane developers
//
// SPDX-License-Identifier: BSD-3-Clause

#ifndef NAVIGATIONPANESTYLE_H
#define NAVIGATIONPANESTYLE_H

#include <QStyle>
#include <QWidget>

/// \file NavigationPaneStyle.h
/// \brief The style contract: what the application style implements for the navigation pane.

/// \brief The style contract: what the application style implements for the navigation pane.
///
/// The pane draws with the application's style. It asks the style for the height of its rows
/// (#rowHeightMetric) and for the style that paints its view buttons (#buttonStyleHint), and it
/// names the place of each of its widgets in dynamic properties for the style to theme them by:
/// #styleRoleProperty with one of the roles below, #themeRoleProperty on the pane's button area,
/// #dragLockedProperty on the buttons that the user cannot drag, #badgeProperty on the buttons
/// that show a badge and #dropTargetProperty on the button that a drag from outside would drop
/// on. The pane paints badges itself unless the style says with #paintsBadgesHint that it
/// does. The pane's frames are
/// `QFrame`s with a styled panel, which a style paints in QStyle::PE_Frame.
///
/// The demo host's `CHostStyle` (host/CHostStyle.cpp, with host/CNavigationButtonStyle.cpp)
/// is a worked example.
///
/// Style sheets are served as well: whenever the pane gives one of its widgets a new value of
/// one of these properties, it polishes that widget again, so that an application style sheet
/// selects on the new value at once, from the first show on. A style sheet themes the view
/// buttons when the application style leaves #buttonStyleHint unanswered. For example:
///
/// \code
/// QPushButton[com_varda_qstyleRole="mainWindow.navigation.button.first"] {
///     border-top-left-radius: 6px; border-top-right-radius: 6px;
/// }
/// QPushButton[com_varda_qstyleRole="mainWindow.navigation.button.middle"]:checked {
///     background: #1f5fd6; color: white;
/// }
/// QPushButton[com_varda_dragLocked="true"] { font-style: italic; }
/// QFrame[com_varda_qstyleRole="navigation.frame.button.last"] { border: 2px dashed gray; }
/// \endcode
///
/// The demo host applies such a sheet with `--stylesheet <file>`; docs/navigationpane.qss is
/// a sample that themes every role.
namespace NavigationPaneStyle {

/// \brief The pixel metric that gives the height of every row of the pane.
///
/// Asked of the application style, with no option and no widget, when the pane is built. A
/// style that does not know it answers 0, and the rows are then 22 pixels high. Every view
/// button fills its row: the metric alone sets a button's height, whatever the style answers
/// for QStyle::CT_PushButton. Only a minimum height of the rows' widgets, as a style sheet's
/// `min-height` on the buttons gives them, makes the rows higher: every row then takes the
/// largest.
constexpr QStyle::PixelMetric rowHeightMetric = QStyle::PixelMetric(QStyle::PM_CustomBase + 5);

/// \brief The style hint that names the style painting a view button.
///
/// Asked of the button's style before every paint of the button, with no option and the button
/// as the widget. Its QStyleHintReturn argument is in truth the address of a `QStyle` pointer,
/// which a style that knows the hint sets with setButtonStyle(). The pane then draws
/// QStyle::CE_PushButton with the style found there, or with the application style when the
/// pointer stays null. The option is a push button's own: the button with the keyboard focus
/// has QStyle::State_HasFocus, and QStyle::State_KeyboardFocusChange while the window shows
/// the focus; a style that paints the buttons shows it then, so that the pane can be used from
/// the keyboard (the demo host's style rings the row).
constexpr QStyle::StyleHint buttonStyleHint = QStyle::StyleHint(QStyle::SH_CustomBase + 20);

/// \brief Answers #buttonStyleHint: hands the pane the style that paints its view buttons.
/// \param returnData the QStyleHintReturn argument that QStyle::styleHint() received with
///        #buttonStyleHint.
/// \param style the style that paints the buttons; the application style keeps it alive.
/// \return what QStyle::styleHint() answers: 1 once the style is handed over, 0 when
///         returnData is null.
inline int setButtonStyle(QStyleHintReturn *returnData, QStyle *style)
{
    if (!returnData)
        return 0;
    *reinterpret_cast<QStyle **>(returnData) = style;
    return 1;
}

/// \brief Asks the style of a view button for the style that paints it, as the pane does.
/// \param button the view button.
/// \return the style named by the button's style; null when it names none.
inline QStyle *buttonStyle(const QWidget *button)
{
    QStyle *style = nullptr;
    button->style()->styleHint(buttonStyleHint, nullptr, button, reinterpret_cast<QStyleHintReturn *>(&style));
    return style;
}

/// \brief The style hint by which the style painting a view button says that it paints the
/// button's badge itself.
///
/// Asked of the style that paints the button (the one #buttonStyleHint names, or the
/// application style), with the button's option and the button as the widget, whenever a button
/// that carries #badgeProperty is painted. A style that answers 0, as every style that does not
/// know the hint does, gets the badge painted over what it drew: a rounded label in the
/// palette's highlight colours at the trailing end of a full row, or on the trailing top corner
/// of the icon of a minimized button, mirrored when the button is laid out right to left. A
/// whole number above 999 shows as #widestBadgeText, another text wider than that is elided.
/// The pane then hands the style the button's label elided so that, where the style paints the
/// label (QStyle::CE_PushButtonLabel in the rectangle of QStyle::SE_PushButtonContents), it ends
/// before the badge. A style that answers nonzero paints the badge itself, from the property.
constexpr QStyle::StyleHint paintsBadgesHint = QStyle::StyleHint(QStyle::SH_CustomBase + 21);

/// \brief The widest badge text shown in full, and what a whole number above 999 shows as; a
/// wider text is elided to its width.
constexpr char widestBadgeText[] = "999+";

/// \brief The dynamic property, a QString, in which the pane names the place of each of its
/// widgets with one of the roles below.
constexpr char styleRoleProperty[] = "com_varda_qstyleRole";

/// \brief The dynamic property, a QString, that carries #paneThemeRole.
constexpr char themeRoleProperty[] = "com_varda_themeRole";

/// \brief The dynamic property, a bool, that is true on the view buttons that the user cannot
/// drag; other buttons do not carry it.
constexpr char dragLockedProperty[] = "com_varda_dragLocked";

/// \brief The dynamic property, a QString, that carries the badge text of a view button, such
/// as an unread count; buttons without a badge do not carry it.
constexpr char badgeProperty[] = "com_varda_badge";

/// \brief The dynamic property, a bool, that is true on the view button over which a drag from
/// outside the pane hovers while the button's drop handler takes that drag; other buttons do
/// not carry it. The button is repainted when it comes and goes.
constexpr char dropTargetProperty[] = "com_varda_dropTarget";

/// \name Roles of view buttons
/// Given on every layout pass, by the button's row in the column.
/// @{
constexpr char buttonRoleFirst[] = "mainWindow.navigation.button.first";   ///< The top row.
constexpr char buttonRoleMiddle[] = "mainWindow.navigation.button.middle"; ///< A row between.
constexpr char buttonRoleLast[] = "mainWindow.navigation.button.last";     ///< The bottom row.
constexpr char buttonRoleSingle[] = "mainWindow.navigation.button.single"; ///< The only row.
/// @}

/// \name Roles of the placeholder
/// The placeholder is the empty row that stands where a dragged button will land. It carries
/// NavigationPaneStyle::placeholderRole until it is first placed, then the role of its row.
/// @{
constexpr char placeholderRole[] = "navigation.frame.button";              ///< Not yet placed.
constexpr char placeholderRoleFirst[] = "navigation.frame.button.first";   ///< The top row.
constexpr char placeholderRoleMiddle[] = "navigation.frame.button.middle"; ///< A row between.
constexpr char placeholderRoleLast[] = "navigation.frame.button.last";     ///< The bottom row.
constexpr char placeholderRoleSingle[] = "navigation.frame.button.single"; ///< The only row.
/// @}

/// \brief The role of the frame that carries the view buttons and the placeholder.
constexpr char frameHostRole[] = "navigation.frame.host";

/// \brief The theme role, in #themeRoleProperty, of the pane's button area, the frame around
/// the frame host.
constexpr char paneThemeRole[] = "mainWindow.navigation.pane";

} // namespace NavigationPaneStyle

#endif // NAVIGATIONPANESTYLE_H
