#include "sequenceplayer.h"

// Sets up the QDialog base with the parent, nothing more.
CSequencePlayer::CSequencePlayer(QWidget* parent)
    : QDialog(parent)
{
}
