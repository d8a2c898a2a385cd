// The one way the image-file library and the TIFF library it reads through
// talk to the program. Both report from inside a load, on the loading
// thread; every message goes through one handler that
//  - drops the libraries' known noise (the TIFF library calls every EXIF tag
//    it has no name for an "internal error", some sixty times a photo),
//  - writes every other message to the program's log on standard output,
//    in the "*** ... ***" block the program prints for the library, and
//  - keeps the messages of the running load for the thread that loads, so
//    a load can tell a complete picture from one its decoder gave up on.
#pragma once

#include <QByteArrayList>

namespace ImageLibraryMessages {

// Installs the handler for both libraries; later calls do nothing.
void Install();

// Starts collecting the current thread's messages afresh.
void BeginLoad();
// The messages of the current thread since BeginLoad, noise left out.
const QByteArrayList& LoadMessages();

// Whether a message is known noise that is neither logged nor collected.
bool IsNoise(const QByteArray& message);
// Whether a message says the decoder met missing or broken data, so the
// picture it returned (if any) is not the file's whole picture.
bool IsReadError(const QByteArray& message);

} // namespace ImageLibraryMessages
