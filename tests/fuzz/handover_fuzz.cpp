// The hand-over file "Data.lif" a host's filter plug-in leaves for the
// program: XML with the source application, the folders and image names.
#include "fuzz_input.h"
#include "handoverfile.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reader accepts only folders that are the hand-over file's own; the
    // fuzzer cannot know this process's folder, so "%FOLDER%" stands for it.
    std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = text.find("%FOLDER%"); at != std::string::npos; at = text.find("%FOLDER%", at))
        text.replace(at, 8, FuzzInput::Folder());
    const std::string path =
        FuzzInput::WriteFile(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), "Data.lif");
    const SHandOverFile file = HandOver::ReadFile(QString::fromStdString(path));
    // What the program does next with the names it was given.
    for (const QString& image : file.imagePaths)
        (void)HandOver::MessageImages(HandOver::ReadMessage(image).paths);
    if (file.refusal.isEmpty() && !file.exportImage.isEmpty())
        (void)HandOver::ExportTargetRefusal(file.exportPath, file.exportImage);
    return 0;
}
