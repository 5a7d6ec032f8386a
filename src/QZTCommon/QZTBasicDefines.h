#pragma once

#include <QColor>
#include <QString>

// The part of the shared definitions that modules include on their own.

inline const QString DEFAULT_FONT_FAMILY = QStringLiteral("Arial");

constexpr int NUMBER_OF_BASE_COLOURS = 52;
// Entry 0 is black, 1 white, 36 fully transparent; 4 is the blue most role colours reuse.
inline constexpr QColor BASE_COLOURS[NUMBER_OF_BASE_COLOURS] = {
    QColor(0, 0, 0),
    QColor(255, 255, 255),
    QColor(225, 225, 225),
    QColor(0, 0, 255),
    QColor(0, 174, 239),
    QColor(0, 255, 0),
    QColor(0, 255, 255),
    QColor(30, 30, 30),
    QColor(30, 240, 30),
    QColor(37, 37, 37),
    QColor(46, 204, 113),
    QColor(68, 108, 179),
    QColor(78, 205, 196),
    QColor(90, 90, 90),
    QColor(130, 130, 130),
    QColor(140, 197, 64),
    QColor(180, 17, 204),
    QColor(189, 189, 189),
    QColor(200, 80, 200),
    QColor(237, 28, 36),
    QColor(245, 215, 110),
    QColor(247, 173, 52),
    QColor(255, 0, 0),
    QColor(255, 0, 255),
    QColor(255, 69, 74),
    QColor(255, 90, 0),
    QColor(255, 165, 0),
    QColor(255, 242, 0),
    QColor(255, 255, 0),
    QColor(185, 223, 249),
    QColor(57, 181, 74),
    QColor(241, 148, 41),
    QColor(249, 237, 50),
    QColor(10, 90, 120),
    QColor(60, 60, 60),
    QColor(88, 89, 91),
    QColor(0, 0, 0, 0),
    QColor(0, 0, 0, 128),
    QColor(32, 32, 32, 80),
    QColor(32, 32, 32, 90),
    QColor(50, 50, 50, 180),
    QColor(70, 70, 70, 190),
    QColor(255, 0, 0, 200),
    QColor(255, 255, 255, 20),
    QColor(255, 255, 255, 50),
    QColor(255, 255, 255, 90),
    QColor(255, 255, 255, 100),
    QColor(255, 255, 255, 140),
    QColor(255, 255, 255, 150),
    QColor(255, 255, 255, 180),
    QColor(255, 255, 255, 190),
    QColor(255, 255, 255, 200),
};

// Widget object names may not hold these: they break the GUI automation's object map.
inline const QString OBJECT_NAME_ILLEGAL_CHARACTERS[] = {QStringLiteral("\n"), QStringLiteral("'"),
                                                         QStringLiteral("\\")};
