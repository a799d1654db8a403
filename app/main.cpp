#include <QApplication>
#include <QLabel>
#include <QWidget>

// Start-up proper comes later; for now the program shows its first window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget wizard;
    wizard.setObjectName("frmWizard");
    wizard.setWindowTitle(QString::fromUtf8("QUOVIX\u00AE Wizard"));
    wizard.resize(640, 400);
    wizard.show();
    return app.exec();
}
