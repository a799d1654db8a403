/*
 * Measures where each shown control's text lands, using the control's own font and the rectangle
 * its style draws into. It reports texts that overflow the part of the control its window shows,
 * or that lie under a later opaque sibling. It also reports grids too short for one whole row, and
 * grid cells whose value is wider than the cell. textsCutShort picks a checker by the widget's Qt
 * class; each checker builds the box the style would draw into and hands it to checkText, which
 * compares the measured rectangle with the room that shownPart leaves. Findings are appended as
 * strings to a vector the caller owns.
 */
#include "support/WindowLayoutChecks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>

#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/ScrollPanel.h"

namespace quovix::test {

namespace {

// The part of the widget (in its own coordinates) that its window shows:
// every container cuts it, but a scrolled panel only at its sides.
QRect shownPart(const QWidget& widget) {
    // The rectangle starts as the whole widget and is narrowed by each ancestor in turn, all in
    // the widget's own coordinates.
    QRect shown = widget.rect();
    const QWidget* window = widget.window();
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        // Each ancestor's rectangle is shifted by the difference of both origins in window
        // coordinates. Example: a widget at (100, 40) whose parent sits at (90, 30) and measures
        // 50 x 20 gives the area (-10, -10) sized 50 x 20; cut with the widget's rectangle from
        // (0, 0), only 40 x 10 stays.
        QRect area(up->mapTo(window, QPoint(0, 0)) - widget.mapTo(window, QPoint(0, 0)), up->size());
        // A panel layer takes over the top and bottom shown so far, so only its left and right
        // edges cut; a widget scrolled below the panel's height still counts as shown.
        if (ui::isPanelLayer(up)) {
            area.setTop(shown.top());
            area.setBottom(shown.bottom());
        }
        shown &= area;
        // Ancestors above the window do not clip, so the walk ends once it has cut by the window
        // itself.
        if (up == window) break;
    }
    return shown;
}

// Puts the measured text rectangle and the room side by side for a finding; both are in the
// control's own coordinates.
QString describe(const QRect& needed, const QRect& room) {
    return QStringLiteral("needs %1 x %2 px at (%3, %4), has %5 x %6 at (%7, %8)")
        .arg(needed.width())
        .arg(needed.height())
        .arg(needed.x())
        .arg(needed.y())
        .arg(room.width())
        .arg(room.height())
        .arg(room.x())
        .arg(room.y());
}

// Members of a control array share one Name, so the index is appended, as in "chkDone(3)", to tell
// them apart in a finding.
QString controlName(const ui::Control& control) {
    QString name = control.Name();
    if (control.isArrayMember()) name += QStringLiteral("(%1)").arg(control.Index());
    return name;
}

// A control drawn after this one over the place of its text (in the widget's own coordinates): a later
// sibling that paints its own background hides what lies beneath it.
const QWidget* siblingOver(const QWidget& widget, const QRect& text) {
    const QWidget* parent = widget.parentWidget();
    if (!parent || widget.isWindow()) return nullptr;
    // The text rectangle is clipped to the widget and moved into the parent's coordinates, where
    // the siblings' geometries live.
    const QRect placed = (text & widget.rect()).translated(widget.pos());
    // Qt keeps a widget's children in stacking order, lowest first, so only siblings listed after
    // this widget are drawn over it; the flag turns on when the loop reaches the widget itself.
    bool drawnAfter = false;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == &widget) drawnAfter = true;
        if (!drawnAfter || !sibling || sibling == &widget || sibling->isWindow() || !sibling->isVisible())
            continue;
        // Buttons, edit lines, lists and scroll areas paint their own background; any other
        // sibling counts only when it fills its background, so a transparent label over the text
        // is not reported.
        const bool opaque = sibling->autoFillBackground() || qobject_cast<const QAbstractButton*>(sibling) ||
                            qobject_cast<const QLineEdit*>(sibling) ||
                            qobject_cast<const QComboBox*>(sibling) ||
                            qobject_cast<const QAbstractScrollArea*>(sibling);
        if (opaque && sibling->geometry().intersects(placed)) return sibling;
    }
    return nullptr;
}

// Line breaks are shown as \n so that each finding stays on one line.
QString quoted(const QString& text) {
    return QStringLiteral(" \"") + QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) +
           QStringLiteral("\" ");
}

// Where a text drawn into `box` of the widget with these flags lands, against the room it may use and the
// controls drawn over it.
void checkText(std::vector<std::string>& cut, const QString& who, const QWidget& widget, const QString& text,
               const QFont& font, const QRect& box, int flags, const QRect& room) {
    // A blank text draws nothing, so a control with an empty caption never yields a finding.
    if (text.trimmed().isEmpty()) return;
    // boundingRect places the text in the box by the flags, as the style's drawing does, and grows
    // past the box when the text does not fit; that overflow is what the room check catches.
    const QRect needed = QFontMetrics(font).boundingRect(box, flags, text);
    // A text that overflows is reported once; the check for siblings drawn over it runs only for
    // texts that fit.
    if (!room.contains(needed)) {
        cut.push_back((who + quoted(text) + describe(needed, room)).toStdString());
        return;
    }
    if (const QWidget* over = siblingOver(widget, needed)) {
        cut.push_back((who + quoted(text) +
                       QStringLiteral("lies partly under %1 at (%2, %3)")
                           .arg(over->objectName())
                           .arg(over->x())
                           .arg(over->y()))
                          .toStdString());
    }
}

void checkLabel(std::vector<std::string>& cut, const QString& who, const QLabel& label) {
    // Rich text is laid out as a document rather than by these flags, so its measure would not
    // match what is drawn; such labels are skipped.
    if (label.textFormat() != Qt::PlainText && Qt::mightBeRichText(label.text())) return;
    // The label's margin lies inside its contents rectangle on each side, so the box shrinks by it
    // at all four edges.
    QRect box =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    // The alignment places the text in the box, tabs expand as the label draws them, and word wrap
    // lets a long text grow downward instead of sideways.
    int flags = static_cast<int>(label.alignment()) | Qt::TextExpandTabs;
    if (label.wordWrap()) flags |= Qt::TextWordWrap;
    // Line breaks that close a text drawn from the top show nothing when they fall below the label.
    QString text = label.text();
    // Example: a top-aligned "Trials\n\n" is measured as "Trials", so the empty lines below it are
    // not reported as cut.
    if (label.alignment() & Qt::AlignTop) {
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    }
    // The room is the label's box cut to the part its window shows, so a label reaching out of its
    // frame counts as cut.
    checkText(cut, who, label, text, label.font(), box, flags, box & shownPart(label));
}

// The style's contents rectangle is where the caption is drawn; the option carries the text and
// the icon so that a style placing the caption beside the icon can leave room for it.
void checkButton(std::vector<std::string>& cut, const QString& who, const QAbstractButton& button,
                 QStyle::SubElement contents, int alignment) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect box = button.style()->subElementRect(contents, &option, &button);
    // TextShowMnemonic measures "&Reset" without its ampersand, as the button draws it.
    checkText(cut, who, button, button.text(), button.font(), box, alignment | Qt::TextShowMnemonic,
              box & shownPart(button));
}

void checkGroupBox(std::vector<std::string>& cut, const QString& who, const QGroupBox& frame) {
    if (frame.title().trimmed().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.textAlignment = frame.alignment();
    // Both sub-controls are asked for so that the style computes the title's place as it does when
    // it paints a framed box with a title.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    // The label's rectangle is the text's own size, wherever the frame ends.
    const QRect needed =
        QFontMetrics(frame.font()).boundingRect(label, Qt::TextShowMnemonic | Qt::AlignLeft, frame.title());
    // The room is the whole frame rather than a contents box, since the title sits on the frame's
    // top edge.
    const QRect room = frame.rect() & shownPart(frame);
    if (room.contains(needed)) return;
    cut.push_back(
        (who + QStringLiteral(" \"") + frame.title() + QStringLiteral("\" ") + describe(needed, room))
            .toStdString());
}

void checkComboBox(std::vector<std::string>& cut, const QString& who, const QComboBox& box) {
    if (const QLineEdit* edit = box.lineEdit()) {
        // An editable list shows its text in its edit line, scrolled to the end when it is too long.
        const QRect field = edit->contentsRect().adjusted(2, 0, -2, 0);
        checkText(cut, who, *edit, edit->text(), edit->font(), field, Qt::AlignLeft | Qt::AlignVCenter,
                  field & shownPart(*edit));
        return;
    }
    // A list with no current row shows its placeholder text; any other list shows the current
    // row's text.
    const QString text = box.currentIndex() >= 0 ? box.currentText() : box.placeholderText();
    QStyleOptionComboBox option;
    option.initFrom(&box);
    // Only a list without an edit line reaches this point, and the option says so, since that
    // decides which edit-field rectangle the style returns.
    option.editable = false;
    option.currentText = text;
    option.frame = box.hasFrame();
    const QRect field = box.style()
                            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
                            .adjusted(1, 0, -1, 0);
    checkText(cut, who, box, text, box.font(), field, Qt::AlignLeft | Qt::AlignVCenter,
              field & shownPart(box));
}

void checkGridHeader(std::vector<std::string>& cut, const QString& who, const QTableView& grid) {
    const QHeaderView* header = grid.horizontalHeader();
    // A hidden header, or one with no height, shows no captions.
    if (!header || header->isHidden() || header->height() <= 0) return;
    // The style's header margin is taken off both sides of each section before its caption is
    // measured.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int col = 0; col < header->count(); ++col) {
        // Hidden columns and columns of zero width draw no caption and are skipped.
        if (header->isSectionHidden(col) || header->sectionSize(col) <= 0) continue;
        const QString text = grid.model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
        const QRect section(header->sectionPosition(col), 0, header->sectionSize(col), header->height());
        const QRect box = section.adjusted(margin, 0, -margin, 0);
        // Only the horizontal part of the model's alignment is kept; with none given the caption
        // is centred, and it is always centred vertically.
        const int alignment = grid.model()->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole).toInt() &
                              Qt::AlignHorizontal_Mask;
        // The room is the section's box alone, so a caption is measured only against its own
        // column.
        checkText(cut, who + QStringLiteral(" column %1").arg(col), *header, text, header->font(), box,
                  (alignment ? alignment : Qt::AlignHCenter) | Qt::AlignVCenter, box);
    }
}

}  // namespace

std::vector<std::string> textsCutShort(const ui::QuovixForm& form) {
    std::vector<std::string> cut;
    for (const ui::Control* control : form.controls()) {
        const QWidget* widget = control->widget();
        // isVisibleTo the form counts the controls the form would show, even while the form itself
        // is hidden.
        if (!widget || !widget->isVisibleTo(&form)) continue;
        // A control that stands wholly outside its window (a row a window's
        // height leaves out) shows nothing to cut.
        if (shownPart(*widget).isEmpty()) continue;
        // Every finding starts with the form and the control, as in "frmX.cmdReset".
        const QString who = form.Name() + QLatin1Char('.') + controlName(*control);
        // Each widget class gets the contents rectangle and the alignment its style draws with; a
        // widget of any other class is not checked.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            checkLabel(cut, who, *label);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            checkButton(cut, who, *button, QStyle::SE_PushButtonContents, Qt::AlignCenter);
        } else if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
            checkButton(cut, who, *option, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
            checkButton(cut, who, *box, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            checkGroupBox(cut, who, *frame);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            checkComboBox(cut, who, *combo);
        } else if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
            checkGridHeader(cut, who, *grid);
        }
    }
    return cut;
}

std::vector<std::string> gridsShowingNoWholeRow(const ui::QuovixForm& form) {
    std::vector<std::string> squeezed;
    for (const ui::Control* control : form.controls()) {
        const auto* grid = dynamic_cast<const ui::FlexGrid*>(control);
        // A grid without rows has nothing to show and is skipped.
        if (!grid || !grid->isVisibleTo(&form) || grid->model()->rowCount() == 0) continue;
        // The viewport is the area below the header; e.g. a viewport 12 px high with a first row
        // of 15 px is reported, while 15 px passes.
        if (grid->viewport()->height() >= grid->rowHeight(0)) continue;
        squeezed.push_back((form.Name() + QLatin1Char('.') + controlName(*control) +
                            QStringLiteral(" shows no whole row of %1").arg(grid->model()->rowCount()))
                               .toStdString());
    }
    return squeezed;
}

std::vector<std::string> gridValuesCutShort(const ui::QuovixForm& form) {
    std::vector<std::string> cut;
    for (const ui::Control* control : form.controls()) {
        const auto* grid = dynamic_cast<const ui::FlexGrid*>(control);
        if (!grid || !grid->isVisibleTo(&form)) continue;
        const QAbstractItemModel& items = *grid->model();
        // The last column that has width is found first, because the loop below leaves it out.
        // Example: with five columns and the fifth hidden, index 3 is the last, so only columns 0
        // to 2 are checked; when every column is hidden, last is -1 and nothing is checked.
        int last = items.columnCount() - 1;
        while (last >= 0 && (grid->isColumnHidden(last) || grid->columnWidth(last) <= 0)) --last;
        // The item view's text margins, as its delegate draws a cell.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const QFontMetrics metrics(grid->font());
        for (int col = 0; col < last; ++col) {
            if (grid->isColumnHidden(col) || grid->columnWidth(col) <= 0) continue;
            for (int row = 0; row < items.rowCount(); ++row) {
                const QModelIndex cell = items.index(row, col);
                const QString value = items.data(cell, Qt::DisplayRole).toString();
                // Only the width is compared: the value is measured on one line, and the cell's
                // margins are added to it.
                const int needed = metrics.horizontalAdvance(value) + margins;
                // The cell as the view draws it: its column less the grid line.
                const int room = grid->visualRect(cell).width();
                // An empty value never needs room, so it is skipped even in a column narrower than
                // the margins.
                if (value.isEmpty() || needed <= room) continue;
                cut.push_back((form.Name() + QLatin1Char('.') + controlName(*control) +
                               QStringLiteral(" column %1 row %2 \"%3\" needs %4 px, has %5")
                                   .arg(col)
                                   .arg(row)
                                   .arg(value)
                                   .arg(needed)
                                   .arg(room))
                                  .toStdString());
            }
        }
    }
    return cut;
}

}  // namespace quovix::test
