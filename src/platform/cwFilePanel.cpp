#include "platform/cwFilePanel.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <dirent.h>

// The file chooser, which in a save panel takes the typed name as the one name it is.
class cwFileChooser : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    QStringList chosenFiles() const { return _typedPath.isEmpty() ? selectedFiles() : QStringList{_typedPath}; }
    void accept() override;

private:
    QString _typedPath;
};

void cwFileChooser::accept()
{
    _typedPath.clear();
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    // The chooser reads double quotes as a list of names ("a.txt" "b.txt"); a file is saved
    // under one name, and quotes may stand in it.
    if (acceptMode() != AcceptSave || !typed.contains(u'"')) {
        QFileDialog::accept();
        return;
    }
    QString path = directory().absoluteFilePath(typed);
    if (!QFileInfo(path).fileName().contains(u'.') && !defaultSuffix().isEmpty())
        path += u'.' + defaultSuffix();
    const QFileInfo chosen(path);
    if (chosen.isDir()) {
        setDirectory(path);
        edit->clear();
        return;
    }
    if (chosen.exists()
        && QMessageBox::warning(this, windowTitle(),
                                QCoreApplication::translate("cwFileChooser", "%1 already exists.\nDo you want to replace it?").arg(chosen.fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    _typedPath = path;
    done(Accepted);
}

cwFilePanel::cwFilePanel(bool saving)
    : _panel(new QDialog(QApplication::activeWindow())),
      _message(new QLabel(_panel)),
      _chooser(new cwFileChooser(_panel))
{
    _panel->setObjectName("cwFilePanel");
    _panel->setWindowTitle(saving ? QObject::tr("Save") : QObject::tr("Open"));
    _panel->setWindowModality(Qt::ApplicationModal);
    _message->setObjectName("_panelMessage");
    _message->setWordWrap(true);
    _message->hide();

    // The chooser lives inside the panel as a plain widget, so the message can stand above it.
    _chooser->setWindowFlags(Qt::Widget);
    _chooser->setOption(QFileDialog::DontUseNativeDialog);
    _chooser->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    _chooser->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QObject::connect(_chooser, &QFileDialog::finished, _panel, &QDialog::done);

    auto* layout = new QVBoxLayout(_panel);
    layout->addWidget(_message);
    layout->addWidget(_chooser);
    _panel->resize(720, 480);
}

cwFilePanel::~cwFilePanel()
{
    delete _panel;
}

QFileDialog* cwFilePanel::fileDialog() const
{
    return _chooser;
}

void cwFilePanel::setAllowedFileTypes(const QStringList& types, const QString& description)
{
    QStringList patterns;
    for (const QString& type : types)
        patterns.append("*." + type);
    const QString name = description.isEmpty() ? QObject::tr("Budget files") : description;
    _chooser->setNameFilter(QStringLiteral("%1 (%2)").arg(name, patterns.join(' ')));
    if (!types.isEmpty())
        _chooser->setDefaultSuffix(types.first());
}

void cwFilePanel::setMessage(const QString& message)
{
    _message->setText(message);
    _message->setVisible(!message.isEmpty());
}

int cwFilePanel::runModalForDirectory(const QString& directory, const QString& file)
{
    _chosen.clear();
    _chooser->setDirectory(directory);
    _chooser->selectFile(file);
    _chooser->show();
    if (_panel->exec() != QDialog::Accepted)
        return 0;
    _chosen = _chooser->chosenFiles();
    return _chosen.isEmpty() ? 0 : 1;
}

QString cwFilePanel::URL() const
{
    return _chosen.isEmpty() ? QString() : fileURLText(_chosen.first());
}

QList<QString> cwFilePanel::URLs() const
{
    QList<QString> urls;
    for (const QString& path : _chosen)
        urls.append(fileURLText(path));
    return urls;
}

namespace {
// The bytes of a name in a folder (given by its bytes) that the chooser showed decoded: a name
// that is not UTF-8 shows with U+FFFD where its undecodable bytes stand, and is found among the
// folder's own names. A name that is UTF-8 as it shows counts first; a new name is its UTF-8.
QByteArray nameBytesInFolder(const QByteArray& folder, const QString& shown)
{
    const QByteArray utf8 = shown.toUtf8();
    if (!shown.contains(QChar::ReplacementCharacter))
        return utf8;
    QByteArray found;
    if (DIR* listing = ::opendir(folder.isEmpty() ? "/" : folder.constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name == utf8) {
                found = name;
                break;
            }
            if (found.isEmpty() && QString::fromUtf8(name) == shown)
                found = name;
        }
        ::closedir(listing);
    }
    return found.isEmpty() ? utf8 : found;
}
}  // namespace

QString cwFilePanel::fileURLText(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    // The system's bytes of the path, name by name.
    QByteArray bytes;
    for (const QString& name : absolute.split(u'/', Qt::SkipEmptyParts))
        bytes += '/' + nameBytesInFolder(bytes, name);
    if (bytes.isEmpty())
        bytes = "/";
    // Keep what may stand in a URL path as it is; escape the rest (a space becomes %20).
    return "file://localhost" + QString::fromLatin1(bytes.toPercentEncoding("/!$&'()*+,;=:@"));
}
