// The selective painter's 64 user textures: 1024 x 1024 pictures kept as
// "sp_%03d.dat" files in the per-user "textures/" folder and loaded, as 8-bit
// pictures, into the texture slots 800 to 863.
#include "hdrmainwindow.h"

#include <QFile>
#include <QFileInfo>

#include "MP_calc.h"

namespace {

constexpr int kFirstUserTexture = 800;
constexpr int kLastUserTexture = 863;

bool isUserTextureId(int id)
{
    return id >= kFirstUserTexture && id <= kLastUserTexture;
}

QString userTextureName(int index)
{
    return QString::asprintf("sp_%03d.dat", index);
}

} // namespace

QString HDRMainWindow::UserTextureFile(int id) const
{
    return m_sUserFolder + QStringLiteral("textures/") + userTextureName(id - kFirstUserTexture);
}

void HDRMainWindow::SelectivePainterLoadTextures()
{
    for (int id = kFirstUserTexture; id <= kLastUserTexture; ++id) {
        MP_UI_SetTextureNeeded(id, 1);
        LoadTexture(userTextureName(id - kFirstUserTexture), id, 1024, 1024, 6, 1, 1, 1);
    }
}

bool HDRMainWindow::SelectivePainterIsUserTexture(int id) const
{
    return isUserTextureId(id) && QFileInfo(UserTextureFile(id)).isFile();
}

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
