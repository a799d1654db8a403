#pragma once
// The program's own text window: one text file shown in a monospaced font,
// editable, saved back whole through an atomic save with CR LF line ends, in
// the file store's encoding (TextCodec.h), so that every character reads
// back as the window shows it (a line separator, shown as a line end, is
// saved as one). Closing with unsaved changes asks whether to save them.

#include <QWidget>
#include <filesystem>

class QPlainTextEdit;
class QPushButton;

namespace quovix::platform {

class QtTextWindow : public QWidget {
    Q_OBJECT

public:
    explicit QtTextWindow(QWidget* parent = nullptr);

    // Reads the file into the window; false, with nothing shown and nothing
    // said, when it is missing or cannot be read.
    bool load(const std::filesystem::path& file);

    // Writes the text back to the file; false after a reported failure.
    bool save();

    // The text as shown, lines ended by "\n".
    QString text() const;
    void setText(const QString& text);
    bool isModified() const;
    const std::filesystem::path& file() const { return file_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateCaption();

    std::filesystem::path file_;
    QPlainTextEdit* txtText_;
    QPushButton* cmdSave_;
    QPushButton* cmdClose_;
};

}  // namespace quovix::platform
