/*
 * Styles each listed label alike: 9.75-point word-wrapped text anchored top-left, its Latin-1
 * caption, and a place 240 twips in from the frame's left at the label's own top and height.
 */
#include "shell/ShellWindowLabels.h"

#include "ui/Controls.h"

namespace quovix {

void designShellWindowLabels(std::initializer_list<ShellWindowLabel> labels, long width) {
    for (const ShellWindowLabel& shellLabel : labels) {
        ui::Label& label = *shellLabel.label;
        label.setFontSize(9.75);
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setCaption(QString::fromLatin1(shellLabel.caption));
        label.Move(240, shellLabel.top, width, shellLabel.height);
    }
}

}  // namespace quovix
