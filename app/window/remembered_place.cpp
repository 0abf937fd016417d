/*
 * Saves and restores the last folder and printer in per-user, native-format QSettings under the
 * names given below. Each call opens its own QSettings object.
 */
#include "app/window/remembered_place.h"

#include <QFile>
#include <QSettings>

#include "platform/files.h"

namespace zorvik::window {

namespace {

constexpr const char* kFolderKey = "place/folder";
constexpr const char* kPrinterKey = "place/printer";

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Zorvik", "zorvik");
}

}  // namespace

std::filesystem::path rememberedFolder() {
    QByteArray saved = settings().value(kFolderKey).toByteArray();
    std::filesystem::path folder = saved.toStdString();
    std::error_code error;
    // A saved folder is returned only if it is non-empty, is a directory, and can be listed.
    // Otherwise the working folder is used. The error_code form of is_directory reports failure
    // instead of throwing.
    if (!saved.isEmpty() && std::filesystem::is_directory(folder, error) &&
        !platform::folderListingProblem(folder))
        return folder;
    return platform::workingFolder();
}

void rememberFolder(const std::filesystem::path& folder) {
    // The bytes of the path as they are: folder names need not be UTF-8.
    settings().setValue(kFolderKey, QByteArray::fromStdString(folder.string()));
}

std::string rememberedPrinter() {
    return settings().value(kPrinterKey).toString().toStdString();
}

void rememberPrinter(const std::string& name) {
    settings().setValue(kPrinterKey, QString::fromStdString(name));
}

}  // namespace zorvik::window
