// The selective painter's 64 user textures: 1024 x 1024 pictures kept as
// "sp_%03d.dat" files in the per-user "textures/" folder and loaded, as 8-bit
// pictures, into the texture slots 800 to 863; and texture databases, which
// hold a whole set of them in one file.
#include "hdrmainwindow.h"

#include "hdroptionswindow.h"
#include "imagefilewriter.h"
#include "progress/HDRProgressThread.h"
#include "texturedatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "MP_calc.h"

// When set, this is called instead of the file dialogs. It returns the chosen path, or an empty
// one for cancel, just as the dialogs do; save tells a save dialog from an open one.
std::function<QString(const QString& caption, const QString& start, const QString& filter, const QString& selected,
                      bool save)>
    HDRMainWindow::s_TextureFileDialog;

namespace {

// Slot and file number differ by 800: slot 805 belongs to "sp_005.dat".
// SelectivePainterFreeTextures has the same range as plain numbers, so change both together.
constexpr int kFirstUserTexture = 800;
constexpr int kLastUserTexture = 863;
constexpr int kSide = TextureDatabase::kSide;
// Samples per picture, three per pixel: 3145728 for a side of 1024. That is also the byte size of
// the 8-bit picture; the 16-bit file has twice as many bytes.
constexpr qint64 kSamples = qint64(kSide) * kSide * 3;

bool isUserTextureId(int id)
{
    return id >= kFirstUserTexture && id <= kLastUserTexture;
}

// The 64 textures form a grid of 8 x 8 cells, and these are its four corners. They count as
// sources for the blending even without a user file, so there are always sources to measure
// distances from.
bool isAnchor(int cell)
{
    return cell == 0 || cell == 7 || cell == 56 || cell == 63;
}

QString userTextureName(int index)
{
    return QString::asprintf("sp_%03d.dat", index);
}

// The loaded 8-bit picture of a user slot, or null when the slot holds no
// full-size 8-bit picture (it is then not read).
const unsigned char* userPicture(int id)
{
    // Callers read the full picture without checking sizes again, so all three values must match.
    // A slot that kept its 16-bit picture, with an item size of 6, is turned away here.
    if (MP_UI_GetTextureItemsize(id) != 3 || MP_UI_GetTextureSizeX(id) != kSide ||
        MP_UI_GetTextureSizeY(id) != kSide)
        return nullptr;
    return static_cast<const unsigned char*>(MP_UI_GetTexturePointer(id));
}

// Writes a whole file or nothing: the old file stays when any step fails.
bool writeWhole(const QString& path, const void* data, qint64 bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(static_cast<const char*>(data), bytes) != bytes) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Distance of two cells in the 8 x 8 grid, with column = cell % 8 and row = cell / 8. A full side
// counts as 1, so cells 0 and 7 are 1 apart and cells 0 and 9 about 0.2; the diagonal from 0 to 63
// would be 1.41 and is cut to 1.
float cellDistance(int a, int b)
{
    const float dx = float(a % 8 - b % 8), dy = float(a / 8 - b / 8);
    const float d = std::sqrt(dx * dx + dy * dy) / 7.0f;
    return d < 0.0f ? 0.0f : (d > 1.0f ? 1.0f : d);
}

// Ties a progress display to a block: it opens the category and reports 0 at once, and the display
// goes when the object does. The thread member is built before the constructor's body sends its
// first message.
class CProgressScope
{
public:
    CProgressScope(unsigned int category, const char* title) : m_Thread(1, 0), m_uiCategory(category)
    {
        HDRProgressThread::OpenCategory(category, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
        Report(0.0f);
    }
    void Report(float value) const { HDRProgressThread::AddMessage(m_uiCategory, value); }

private:
    HDRProgressThread m_Thread;
    unsigned int m_uiCategory;
};

} // namespace

// Does not check the id; callers test it first or pass one from the fixed range.
QString HDRMainWindow::UserTextureFile(int id) const
{
    return m_sUserFolder + QStringLiteral("textures/") + userTextureName(id - kFirstUserTexture);
}

// Marks each slot before loading it, since LoadTexture skips unmarked ones. The files hold 6 bytes
// per pixel, and the last argument turns the picture into 8 bits, the form userPicture expects.
// LoadTexture also looks in the add-on and program folders, so a filled slot is no proof of a user
// texture.
void HDRMainWindow::SelectivePainterLoadTextures()
{
    for (int id = kFirstUserTexture; id <= kLastUserTexture; ++id) {
        MP_UI_SetTextureNeeded(id, 1);
        LoadTexture(userTextureName(id - kFirstUserTexture), id, 1024, 1024, 6, 1, 1, 1);
    }
}

// Decided by the file in the user's folder and not by the slot, which may hold a picture from the
// add-on or program folder.
bool HDRMainWindow::SelectivePainterIsUserTexture(int id) const
{
    return isUserTextureId(id) && QFileInfo(UserTextureFile(id)).isFile();
}

// Deletes the file alone; the slot shows the old picture until SelectivePainterUpdateTextures is
// called. A file that was not there also gives 0.
int HDRMainWindow::SelectivePainterRemoveUserTexture(int id)
{
    if (!isUserTextureId(id))
        return -10;
    QFile::remove(UserTextureFile(id));
    return 0;
}

void HDRMainWindow::SelectivePainterRemoveAllUserTextures()
{
    for (int id = kFirstUserTexture; id <= kLastUserTexture; ++id)
        SelectivePainterRemoveUserTexture(id);
}

void HDRMainWindow::SelectivePainterUpdateTextures()
{
    SelectivePainterFreeTextures();
    SelectivePainterLoadTextures();
}

// Fills the cells without a user file with a blend of the source cells, which are the user
// textures and the four corners, and saves the blends as user files. Cells that have a user file
// are left alone. After a run the written cells have files too, so the next run takes them as
// sources. Returns -1 if any cell failed, though the others are still written.
int HDRMainWindow::SelectivePainterCreateAllTexturesFromUserTextures()
{
    // About 6 MB for the output and 12 MB for the sums. The nothrow form turns a shortage into the
    // return value -1 instead of an exception.
    std::unique_ptr<unsigned short[]> output(new (std::nothrow) unsigned short[kSamples]);
    std::unique_ptr<float[]> sums(new (std::nothrow) float[kSamples]);
    if (!output || !sums)
        return -1;
    bool flag[64];
    bool source[64];
    for (int n = 0; n < 64; ++n) {
        // Noted before the loop, because the files it writes would make later cells see freshly
        // blended ones as user textures.
        flag[n] = SelectivePainterIsUserTexture(kFirstUserTexture + n);
        source[n] = flag[n] || isAnchor(n);
    }
    CProgressScope progress(1, "Texturen erzeugen");

    // The smallest distance between two sources. With nothing but the corners it is 1. The start
    // value 7 lies above any distance cellDistance can return.
    float dmin = 7.0f;
    for (int a = 0; a < 64; ++a)
        for (int b = 0; b < 64; ++b)
            if (a != b && source[a] && source[b])
                dmin = std::min(dmin, cellDistance(a, b));

    QDir().mkpath(m_sUserFolder + QStringLiteral("textures"));
    int failures = 0;
    for (int t = 0; t < 64; ++t) {
        if (!flag[t]) {
            float dnear = 7.0f;
            for (int s = 0; s < 64; ++s)
                if (s != t && source[s])
                    dnear = std::min(dnear, cellDistance(s, t));
            // The exponent sets how quickly a source loses influence. With corners alone dmin is 1
            // and e is 1, a linear fall-off. With dmin and dnear both 1/7 the bracket gives 1/7
            // and e becomes 7, so near sources dominate; a larger dnear lowers e again.
            const float e = 1.0f + 7.0f * (1.0f - (dnear * (1.0f - dmin) + dmin * dmin));
            std::fill(sums.get(), sums.get() + kSamples, 0.0f);
            float weightSum = 0.0f;
            for (int s = 0; s < 64; ++s) {
                // A corner without a user file also blends in its own loaded picture, at distance
                // 0 and therefore with weight 1.
                if (!source[s] || (s == t && !isAnchor(t)))
                    continue;
                // A source cell without a picture has nothing to give.
                const unsigned char* picture = userPicture(kFirstUserTexture + s);
                if (!picture)
                    continue;
                // A source at distance 1 gets weight 0 and is passed over. With e = 1, corner 0
                // gives cell 9 a weight of about 0.8.
                const float w = powf(1.0f - cellDistance(s, t), e);
                if (w <= 0.0f)
                    continue;
                // The factor is about 1/255 and brings the bytes into the range 0 to 1, already
                // weighted.
                const float scale = w * 0.003921569f;
                for (qint64 i = 0; i < kSamples; ++i)
                    sums[i] += float(picture[i]) * scale;
                weightSum += w;
            }
            // Dividing by the sum of the weights makes this an average, so the brightness does not
            // depend on how many sources took part. The limit at 65535 catches float rounding,
            // which could overflow the 16-bit sample.
            if (weightSum > 0.0f) {
                for (qint64 i = 0; i < kSamples; ++i) {
                    const float v = sums[i] / weightSum * 65535.0f;
                    output[i] = static_cast<unsigned short>(v >= 65535.0f ? 65535.0f : v);
                }
                if (!writeWhole(UserTextureFile(kFirstUserTexture + t), output.get(), kSamples * 2))
                    ++failures;
            } else {
                ++failures; // no source picture reaches this cell
            }
        }
        // 0.015625 is 1/64, and the blending takes the first 80 percent of the bar: after 32 cells
        // it stands at 0.4.
        progress.Report(float(t + 1) * 0.015625f * 0.8f);
    }
    // The blending reads the pictures in the slots, so they may be freed only after the last cell.
    // The reload follows even when some cells failed, because the others have new files.
    SelectivePainterFreeTextures();
    progress.Report(0.9f);
    SelectivePainterLoadTextures();
    progress.Report(1.0f);
    return failures ? -1 : 0;
}

// Returns 0 when saved, -10 for an id outside the range, -8 for a cancelled dialog, -2 for a slot
// without a usable picture and -1 when memory or writing fails. The dialog appears only for an
// empty path.
int HDRMainWindow::SelectivePainterSaveUserTextureAsImage(QString path, int id)
{
    if (!isUserTextureId(id))
        return -10;
    if (path.isEmpty()) {
        const QString filter = QStringLiteral("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" +
                               ";;TIFF 16-Bit (*.tiff)" + ";;PNG 16-Bit (*.png)";
        const QString selected = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        const QString results =
            m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS) : QString();
        // The results folder from the options goes first. Only when it is empty does the last
        // dialog folder count, and only then is the new choice remembered as such.
        const QString start = results.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath")) : results;
        const QString proposed = start + "/" + QString::asprintf("Texture_%03d", id - kFirstUserTexture);
        const QString caption = tr("Textur als Bilddatei speichern");
        if (s_TextureFileDialog) {
            path = s_TextureFileDialog(caption, proposed, filter, selected, true);
        } else {
            QString chosen = selected;
            path = QFileDialog::getSaveFileName(this, caption, proposed, filter, &chosen);
        }
        if (!path.isEmpty() && results.isEmpty())
            pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
        if (path.isEmpty())
            return -8;
    }
    const int w = MP_UI_GetTextureSizeX(id), h = MP_UI_GetTextureSizeY(id), item = MP_UI_GetTextureItemsize(id);
    const void* texels = MP_UI_GetTexturePointer(id);
    // An empty slot is no picture to export: that is a failure, not a file.
    if (!texels || w <= 0 || h <= 0 || (item != 3 && item != 6))
        return -2;
    const qint64 samples = qint64(w) * h * 3;
    std::unique_ptr<unsigned short[]> rgb48(new (std::nothrow) unsigned short[samples]);
    if (!rgb48)
        return -1;
    // The writer gets 16-bit samples. An 8-bit value moves into the high byte, so 200 becomes
    // 51200; 16-bit samples are copied as they are.
    for (qint64 i = 0; i < samples; ++i)
        rgb48[i] = item == 3 ? static_cast<unsigned short>(static_cast<const unsigned char*>(texels)[i] << 8)
                             : static_cast<const unsigned short*>(texels)[i];
    const EImageWriteStatus status = CImageFileWriter::SaveImageFile(path, rgb48.get(), 100, false, nullptr, w, h,
                                                                     QString(), ImageWriterOptionsSnapshot());
    return status == EImageWriteStatus::Saved ? 0 : -1;
}

// Writes a 4-byte count, one presence byte per entry, then the 8-bit pictures of the present
// entries in order with no gaps. LoadTextureDatabase depends on this order. An existing database
// stays until everything has been written.
int HDRMainWindow::SaveTextureDatabase(QString path)
{
    using namespace TextureDatabase;
    if (path.isEmpty())
        return -8;
    CProgressScope progress(29, "Texturdatenbank speichern");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        progress.Report(1.0f);
        return -1;
    }
    bool written = true;
    // The count as four bytes, the lowest first, independent of the machine's byte order.
    const unsigned char count[4] = {kEntries, 0, 0, 0};
    written = file.write(reinterpret_cast<const char*>(count), 4) == 4;
    char presence[kEntries];
    // An entry needs both the user's file and a loaded picture, because the pixels come from the
    // slot. This keeps program and add-on pictures in the slots out of the database.
    for (int i = 0; i < kEntries; ++i)
        presence[i] = SelectivePainterIsUserTexture(kFirstUserTexture + i) && userPicture(kFirstUserTexture + i);
    written = written && file.write(presence, kEntries) == kEntries;
    // After a failed write the loop goes on for the progress only; written stays false and the
    // file is discarded.
    for (int i = 0; i < kEntries; ++i) {
        if (written && presence[i])
            written = file.write(reinterpret_cast<const char*>(userPicture(kFirstUserTexture + i)),
                                 kPictureBytes) == kPictureBytes;
        progress.Report(float(i + 1) / float(kEntries));
    }
    if (!written)
        file.cancelWriting();
    const bool committed = written && file.commit();
    progress.Report(1.0f);
    return committed ? 0 : -1;
}

// Returns 0 on success, -8 for an empty path, -3 when the file is no texture database and -1 for
// other failures. The slots are reloaded after success and failure alike, except for the empty
// path.
int HDRMainWindow::LoadTextureDatabase(QString path)
{
    using namespace TextureDatabase;
    if (path.isEmpty())
        return -8;
    int result = 0;
    {
        CProgressScope progress(30, "Texturdatenbank einladen");
        // The new set is written beside the old one first; only a complete
        // database replaces it, by renames, so a broken file costs nothing.
        const QString folder = m_sUserFolder + QStringLiteral("textures/");
        QFile in(path);
        SHeader header;
        QDir().mkpath(folder);
        // Placed inside the texture folder so that the later renames stay on one file system. The
        // directory and whatever is left in it are deleted at the end of the block.
        QTemporaryDir staged(folder + QStringLiteral(".tdb-new-XXXXXX"));
        if (!in.open(QIODevice::ReadOnly))
            result = -1;
        else if (const int r = ReadHeader(in, in.size(), &header))
            result = r == kNotADatabase ? -3 : -1;
        else if (!staged.isValid())
            result = -1;
        std::vector<unsigned char> picture;
        std::vector<unsigned short> widened;
        if (result == 0) {
            // One element per sample in both buffers, so the widened one takes twice the bytes.
            picture.resize(size_t(kPictureBytes));
            widened.resize(size_t(kPictureBytes));
        }
        QStringList names;
        for (int i = 0; result == 0 && i < header.count; ++i) {
            // An absent entry takes no room in the file, so the read position moves on only for
            // present ones.
            if (header.presence[i]) {
                if (in.read(reinterpret_cast<char*>(picture.data()), kPictureBytes) != kPictureBytes) {
                    result = -1;
                    break;
                }
                Widen(picture.data(), widened.data(), kPictureBytes);
                QFile out(staged.filePath(userTextureName(i)));
                // The flush brings a full disk to light here, while the old textures are still
                // untouched.
                if (!out.open(QIODevice::WriteOnly) ||
                    out.write(reinterpret_cast<const char*>(widened.data()), kTextureFileBytes) !=
                        kTextureFileBytes ||
                    !out.flush()) {
                    result = -1;
                    break;
                }
                names << userTextureName(i);
            }
            progress.Report(float(i + 1) / float(header.count));
        }
        if (result == 0) {
            QTemporaryDir old(folder + QStringLiteral(".tdb-old-XXXXXX"));
            QStringList moved, placed;
            bool ok = old.isValid();
            // Goes through all entries and not just the new names: a texture missing from the
            // database disappears from the folder too, so the database replaces the set and does
            // not add to it.
            for (int i = 0; ok && i < kEntries; ++i) {
                const QString name = userTextureName(i);
                if (QFile::exists(folder + name)) {
                    ok = QFile::rename(folder + name, old.filePath(name));
                    if (ok)
                        moved << name;
                }
            }
            for (const QString& name : names) {
                if (!ok)
                    break;
                // QFile::rename does not overwrite an existing file, which is why the old textures
                // had to be moved out first.
                ok = QFile::rename(staged.filePath(name), folder + name);
                if (ok)
                    placed << name;
            }
            // Takes the exchange back in reverse: the new files go first, because the old ones
            // could not be renamed onto them. This must happen inside the block, as the directory
            // with the old files is deleted when it ends.
            if (!ok) {
                for (const QString& name : placed)
                    QFile::remove(folder + name);
                for (const QString& name : moved)
                    QFile::rename(old.filePath(name), folder + name);
                result = -1;
            }
        }
        progress.Report(1.0f);
    }
    // Runs after the progress block has closed, so the slots match the files in the folder
    // whichever set ended up there.
    SelectivePainterUpdateTextures();
    return result;
}

namespace {

// The check ignores case: "Set.TDB" stays as it is, while "Set.v2" becomes "Set.v2.tdb".
QString withDatabaseExtension(QString path)
{
    if (!path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive))
        path += QStringLiteral(".tdb");
    return path;
}

} // namespace

QString HDRMainWindow::TextureDatabaseLoadFileDialog()
{
    // The single path only decides between the two: if it is set, the dialog starts in the presets
    // folder, otherwise in the last dialog folder. Only in the second case is the new choice
    // remembered. The save dialog below follows the same rule.
    const QString single = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SINGLE) : QString();
    const QString start = single.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath"))
                                           : m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS);
    const QString caption = tr("Texturdatenbank einladen");
    const QString filter = QStringLiteral("Texture Database (*.tdb)");
    const QString path = s_TextureFileDialog ? s_TextureFileDialog(caption, start, filter, QString(), false)
                                             : QFileDialog::getOpenFileName(this, caption, start, filter);
    if (!path.isEmpty() && single.isEmpty())
        pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

QString HDRMainWindow::TextureDatabaseSaveFileDialog()
{
    const QString single = m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SINGLE) : QString();
    const QString start = single.isEmpty() ? pathfromFolderSettings(QStringLiteral("lastDialogPath"))
                                           : m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS);
    const QString caption = tr("Texturdatenbank speichern");
    const QString filter = QStringLiteral("Texture Database (*.tdb)");
    // The proposed name has no extension; SelectivePainterSaveTextureDatabase adds it to the
    // chosen path.
    const QString proposed = start + "/" + tr("My Texturdatabase");
    const QString path = s_TextureFileDialog ? s_TextureFileDialog(caption, proposed, filter, QString(), true)
                                             : QFileDialog::getSaveFileName(this, caption, proposed, filter);
    if (!path.isEmpty() && single.isEmpty())
        pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

// Asks for a file only when no path is given; a cancelled dialog gives -8 and leaves files and
// slots untouched.
int HDRMainWindow::SelectivePainterLoadTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseLoadFileDialog();
    if (path.isEmpty())
        return -8;
    return LoadTextureDatabase(withDatabaseExtension(path));
}

int HDRMainWindow::SelectivePainterSaveTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseSaveFileDialog();
    if (path.isEmpty())
        return -8;
    // The extension is added to a path passed in as well as to one from the dialog, so saving and
    // loading the same name reach the same file.
    return SaveTextureDatabase(withDatabaseExtension(path));
}
