/*
 * Three independent helpers with no shared state: toQtFileFilter turns a "|"-separated list of
 * description and pattern pairs into Qt's ";;"-joined filter, withDefaultExtension adds an
 * extension to a bare name, and initialDialogPath resolves the starting folder and proposed name
 * to an absolute path.
 */
#include "qt/file_dialog_support.h"

#include <QDir>
#include <QStringList>
#include <filesystem>

namespace merivane {

QString toQtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : description;
        // A trailing "|" leaves an empty last part, which is skipped, so "All|*.*|" yields only
        // "All (*.*)".
        if (description.isEmpty() && pattern.isEmpty()) {
            continue;
        }
        QStringList patterns = pattern.split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
        }
        // An empty description shows the raw pattern instead, so "|*.a;*.b" becomes "*.a;*.b (*.a
        // *.b)".
        entries << QStringLiteral("%1 (%2)").arg(description.isEmpty() ? pattern : description,
                                                 patterns.join(u' '));
    }
    return entries.join(QStringLiteral(";;"));
}

std::string withDefaultExtension(const std::string& path, const std::string& extension) {
    const std::string bare = extension.starts_with('.') ? extension.substr(1) : extension;
    // has_extension looks only at the last path component, so "a.b/c" with ".mvd" becomes
    // "a.b/c.mvd".
    if (path.empty() || bare.empty() || std::filesystem::path(path).has_extension()) {
        return path;
    }
    return path + "." + bare;
}

QString initialDialogPath(const std::string& folder, const std::string& fileName) {
    const QDir dir(folder.empty() ? QDir::currentPath() : QString::fromStdString(folder));
    const QString name = QString::fromStdString(fileName);
    if (name.isEmpty() || name.contains(u'*') || name.contains(u'?')) {
        return dir.absolutePath();
    }
    return dir.absoluteFilePath(name);
}

}  // namespace merivane
