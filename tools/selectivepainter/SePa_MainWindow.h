// What the painter's pages ask of the main window: its image file dialog and
// loader, the grey mask save, and the user-texture and texture-database
// operations the texture browser works through. The application registers
// its main window; without one (tests, a painter built alone) every call
// fails the way a cancelled dialog or a missing file does.
#pragma once

#include <QString>

class ISePa_MainWindow
{
public:
    virtual ~ISePa_MainWindow() = default;

    // The path of one image file to load; empty when cancelled.
    virtual QString ImageFileDialog() { return {}; }
    // Reads the file scaled to width x height into 16-bit RGB; the file's
    // own size through the out pointers. 0, or -1 unreadable, -2 no buffer,
    // -7 bad size, -8 no path.
    virtual int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* rgb,
                                       int* fileWidth, int* fileHeight, bool progress)
    {
        (void)path, (void)width, (void)height, (void)rgb, (void)fileWidth, (void)fileHeight, (void)progress;
        return -1;
    }
    // Asks for a file and writes the mask as a grey picture.
    virtual void SaveGrey16BufferToImage(int width, int height, unsigned short* grey)
    {
        (void)width, (void)height, (void)grey;
    }

    // User textures (ids 800..863) and texture databases: 0 done, else the
    // operation's failure code.
    virtual bool SelectivePainterIsUserTexture(int id) const
    {
        (void)id;
        return false;
    }
    virtual int SelectivePainterLoadAndCreateUserTexture(const QString& path, int id)
    {
        (void)path, (void)id;
        return -1;
    }
    virtual int SelectivePainterSaveUserTextureAsImage(const QString& path, int id)
    {
        (void)path, (void)id;
        return -1;
    }
    virtual int SelectivePainterRemoveUserTexture(int id)
    {
        (void)id;
        return -1;
    }
    virtual void SelectivePainterUpdateTextures() {}
    virtual int SelectivePainterRemoveAllUserTextures() { return -1; }
    virtual int SelectivePainterCreateAllTexturesFromUserTextures() { return -1; }
    virtual QString TextureDatabaseLoadFileDialog() { return {}; }
    virtual int SelectivePainterLoadTextureDatabase(const QString& path)
    {
        (void)path;
        return -1;
    }
    virtual QString TextureDatabaseSaveFileDialog() { return {}; }
    virtual int SelectivePainterSaveTextureDatabase(const QString& path)
    {
        (void)path;
        return -1;
    }
};
