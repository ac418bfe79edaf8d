#pragma once

// Confirms an online dialog by its OK button, as a person does.

#include <QDialog>
#include <QPushButton>
#include <QTest>

inline void ClickOk(QDialog &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
}
