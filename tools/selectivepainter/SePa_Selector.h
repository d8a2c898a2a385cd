// The texture browser of the selective painter: it takes the place of the
// canvas and offers the 64 user textures (ids 800 to 863) for the texture
// layer being edited.
#pragma once

#include <QWidget>

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_Selector(QWidget* parent);

    void Init(int iSelectedTexture);
    void Reset();
    int SelectedTexture() const { return m_iSelectedTexture; }

signals:
    void SigTextureSelect(int iTextureIdx);
    void SigClose();

public slots:
    void OnClose();

private:
    int m_iSelectedTexture = -1;
};
