#include "QZTCommon/QZTDefines.h"

#include <QFont>

namespace
{
QColor Translucent(const QColor& source, int alpha)
{
    return QColor(source.red(), source.green(), source.blue(), alpha);
}

// The colour class's darkening, kept to the 8-bit components every entry has.
QColor Darker(const QColor& source, int factor)
{
    return QColor::fromRgba(source.darker(factor).rgba());
}

struct sFontSubstitution
{
    const QString& mFamily;
    const char* mSubstitute;
};

const char* const LIBERATION_SANS = "Liberation Sans";
const char* const LIBERATION_SANS_NARROW = "Liberation Sans Narrow";
const char* const DEJAVU_SANS = "DejaVu Sans";
const char* const DEJAVU_SANS_CONDENSED = "DejaVu Sans Condensed";
const char* const DEJAVU_SANS_MONO = "DejaVu Sans Mono";
const char* const DEJAVU_SERIF = "DejaVu Serif";

const sFontSubstitution FONT_SUBSTITUTIONS[] = {
    {DEFAULT_FONT_FAMILY, LIBERATION_SANS},
    {FONT_ARIAL_NARROW, LIBERATION_SANS_NARROW},
    {FONT_ARIAL_ROUNDED_MT_BOLD, LIBERATION_SANS},
    {FONT_ARIAL_BLACK, LIBERATION_SANS},
    {FONT_MS_SHELL_DLG_2, LIBERATION_SANS},
    {FONT_SWIS721_BT, LIBERATION_SANS},
    {FONT_SWIS721_LTCN_BT, LIBERATION_SANS_NARROW},
    {FONT_SWIS721_CN_BT, LIBERATION_SANS_NARROW},
    {FONT_ERAS_ITC_TEE_MED, DEJAVU_SANS},
    {FONT_ERAS_MEDIUM_ITC, DEJAVU_SANS},
    {FONT_HANDWRITING, DEJAVU_SERIF},
    {FONT_GOOD_TIMES, DEJAVU_SANS},
    {FONT_GF_ORDNER_INVERTED, DEJAVU_SANS_CONDENSED},
    {FONT_MICROGRAMMA_DEE_BOL_EXT, DEJAVU_SANS},
    {FONT_DIGITAL_7, DEJAVU_SANS_MONO},
    {FONT_DIGITAL_7_MONO, DEJAVU_SANS_MONO},
    {FONT_RAAVI, DEJAVU_SANS},
    {FONT_BRADLEY_HAND_ITC_TT, DEJAVU_SERIF},
    {FONT_EXO_2, DEJAVU_SANS},
};
} // namespace

void InstallFontSubstitutions()
{
    for (const sFontSubstitution& substitution : FONT_SUBSTITUTIONS)
    {
        // DejaVu Sans stands behind every choice, for machines without Liberation.
        QFont::insertSubstitutions(substitution.mFamily,
                                   {QString::fromLatin1(substitution.mSubstitute), QString::fromLatin1(DEJAVU_SANS)});
    }
}

// Opaque entries first, broadly by red, then the translucent ones.
const QColor PALETTE_COLOURS[NUMBER_OF_PALETTE_COLOURS] = {
    QColor(0, 6, 34),           QColor(0, 20, 0),           QColor(0, 20, 128),
    QColor(0, 30, 60),          QColor(0, 32, 0),           QColor(0, 40, 0),
    QColor(0, 40, 255),         QColor(0, 50, 0),           QColor(0, 60, 255),
    QColor(0, 67, 53),          QColor(0, 68, 85),          QColor(0, 70, 120),
    QColor(0, 80, 0),           QColor(0, 86, 148),         QColor(0, 100, 110),
    QColor(0, 102, 127),        QColor(0, 104, 56),         QColor(0, 107, 148),
    QColor(0, 120, 115),        QColor(0, 128, 0),          QColor(0, 131, 123),
    QColor(0, 132, 255),        QColor(0, 147, 69),         QColor(0, 167, 129),
    QColor(0, 167, 157),        QColor(0, 169, 0),          QColor(0, 170, 255),
    QColor(0, 173, 238),        QColor(0, 177, 106),        QColor(0, 180, 229),
    QColor(0, 204, 255),        QColor(0, 206, 189),        QColor(0, 220, 220),
    QColor(0, 250, 0),          QColor(0, 255, 180),        QColor(1, 63, 63),
    QColor(1, 105, 56),         QColor(2, 123, 204),        QColor(3, 3, 3),
    QColor(3, 47, 63),          QColor(3, 172, 238),        QColor(4, 65, 153),
    QColor(4, 98, 191),         QColor(4, 150, 191),        QColor(5, 50, 60),
    QColor(5, 58, 5),           QColor(5, 151, 192),        QColor(6, 85, 148),
    QColor(8, 52, 81),          QColor(8, 77, 124),         QColor(8, 104, 130),
    QColor(9, 26, 31),          QColor(9, 104, 94),         QColor(9, 170, 219),
    QColor(10, 10, 10),         QColor(11, 46, 74),         QColor(11, 79, 45),
    QColor(11, 11, 11),         QColor(13, 12, 12),         QColor(13, 17, 33),
    QColor(14, 12, 13),         QColor(15, 15, 15),         QColor(15, 15, 200),
    QColor(15, 19, 31),         QColor(15, 28, 16),         QColor(17, 203, 160),
    QColor(18, 154, 68),        QColor(19, 22, 28),         QColor(19, 35, 20),
    QColor(20, 20, 20),         QColor(20, 60, 70),         QColor(20, 70, 103),
    QColor(20, 80, 20),         QColor(25, 65, 128),        QColor(25, 28, 33),
    QColor(26, 153, 77),        QColor(27, 23, 77),         QColor(27, 68, 27),
    QColor(28, 28, 28),         QColor(29, 29, 29),         QColor(28, 101, 159),
    QColor(28, 117, 188),       QColor(28, 119, 222),       QColor(30, 12, 14),
    QColor(31, 82, 209),        QColor(32, 140, 247),       QColor(32, 255, 32),
    QColor(34, 31, 31),         QColor(34, 87, 96),         QColor(35, 31, 32),
    QColor(35, 35, 120),        QColor(36, 123, 95),        QColor(38, 38, 40),
    QColor(38, 169, 224),       QColor(39, 140, 56),        QColor(40, 40, 40),
    QColor(40, 133, 141),       QColor(40, 170, 225),       QColor(41, 0, 2),
    QColor(41, 14, 16),         QColor(41, 204, 12),        QColor(42, 24, 13),
    QColor(42, 56, 74),         QColor(42, 57, 61),         QColor(45, 45, 45),
    QColor(47, 27, 54),         QColor(47, 46, 48),         QColor(48, 247, 2),
    QColor(49, 40, 41),         QColor(49, 81, 196),        QColor(49, 95, 188),
    QColor(50, 50, 50),         QColor(50, 50, 200),        QColor(50, 84, 47),
    QColor(50, 100, 190),       QColor(50, 130, 255),       QColor(50, 190, 190),
    QColor(50, 200, 50),        QColor(50, 200, 200),       QColor(50, 255, 50),
    QColor(51, 51, 51),         QColor(51, 188, 184),       QColor(54, 47, 49),
    QColor(54, 54, 54),         QColor(55, 87, 40),         QColor(55, 179, 74),
    QColor(59, 59, 59),         QColor(60, 90, 100),        QColor(60, 230, 60),
    QColor(64, 94, 125),        QColor(65, 60, 201),        QColor(65, 64, 66),
    QColor(65, 65, 65),         QColor(67, 103, 117),       QColor(68, 68, 68),
    QColor(70, 70, 70),         QColor(70, 113, 115),       QColor(70, 172, 66),
    QColor(70, 255, 255),       QColor(71, 71, 79),         QColor(71, 40, 16),
    QColor(71, 81, 84),         QColor(73, 200, 206),       QColor(74, 74, 74),
    QColor(74, 127, 40),        QColor(75, 75, 230),        QColor(75, 200, 75),
    QColor(76, 76, 76),         QColor(77, 77, 77),         QColor(77, 15, 15),
    QColor(78, 114, 128),       QColor(78, 141, 156),       QColor(79, 79, 79),
    QColor(80, 80, 80),         QColor(80, 80, 230),        QColor(80, 120, 135),
    QColor(81, 90, 93),         QColor(82, 81, 82),         QColor(82, 84, 83),
    QColor(82, 87, 92),         QColor(84, 130, 34),        QColor(85, 85, 85),
    QColor(86, 87, 99),         QColor(90, 140, 129),       QColor(97, 147, 146),
    QColor(98, 124, 179),       QColor(88, 206, 94),        QColor(90, 224, 90),
    QColor(95, 95, 95),         QColor(95, 114, 128),       QColor(99, 206, 58),
    QColor(100, 0, 0),          QColor(100, 100, 0),        QColor(100, 100, 100),
    QColor(100, 97, 0),         QColor(101, 18, 20),        QColor(101, 103, 140),
    QColor(102, 12, 12),        QColor(102, 45, 145),       QColor(102, 102, 102),
    QColor(102, 130, 220),      QColor(106, 186, 123),      QColor(107, 198, 255),
    QColor(108, 186, 64),       QColor(108, 189, 69),       QColor(109, 110, 113),
    QColor(110, 0, 18),         QColor(111, 191, 225),      QColor(112, 37, 38),
    QColor(112, 45, 75),        QColor(114, 117, 122),      QColor(115, 115, 115),
    QColor(115, 116, 117),      QColor(117, 117, 120),      QColor(120, 120, 120),
    QColor(120, 200, 90),       QColor(124, 10, 130),       QColor(125, 180, 200),
    QColor(125, 186, 93),       QColor(127, 23, 40),        QColor(128, 0, 0),
    QColor(128, 46, 242),       QColor(128, 100, 0),        QColor(128, 128, 80),
    QColor(128, 128, 128),      QColor(128, 130, 133),      QColor(131, 134, 169),
    QColor(131, 194, 63),       QColor(132, 0, 0),          QColor(133, 139, 222),
    QColor(134, 145, 157),      QColor(136, 197, 133),      QColor(138, 138, 138),
    QColor(138, 251, 132),      QColor(138, 167, 186),      QColor(139, 139, 139),
    QColor(139, 197, 63),       QColor(140, 0, 0),          QColor(140, 27, 41),
    QColor(140, 140, 0),        QColor(141, 198, 63),       QColor(141, 143, 144),
    QColor(142, 104, 143),      QColor(142, 144, 145),      QColor(143, 143, 145),
    QColor(147, 149, 152),      QColor(148, 0, 0),          QColor(148, 148, 148),
    QColor(148, 189, 229),      QColor(149, 188, 227),      QColor(150, 0, 0),
    QColor(150, 106, 38),       QColor(150, 150, 0),        QColor(153, 153, 153),
    QColor(154, 25, 194),       QColor(156, 85, 19),        QColor(158, 122, 51),
    QColor(159, 0, 0),          QColor(159, 255, 255),      QColor(160, 45, 152),
    QColor(160, 160, 160),      QColor(162, 165, 219),      QColor(163, 185, 195),
    QColor(166, 34, 31),        QColor(166, 166, 104),      QColor(167, 169, 172),
    QColor(168, 30, 45),        QColor(177, 22, 29),        QColor(171, 171, 169),
    QColor(179, 179, 179),      QColor(180, 180, 180),      QColor(180, 212, 225),
    QColor(181, 103, 99),       QColor(181, 166, 138),      QColor(182, 214, 194),
    QColor(184, 82, 158),       QColor(186, 49, 59),        QColor(186, 186, 186),
    QColor(187, 189, 191),      QColor(188, 189, 191),      QColor(188, 190, 192),
    QColor(190, 190, 190),      QColor(191, 0, 0),          QColor(191, 191, 191),
    QColor(192, 70, 255),       QColor(194, 0, 149),        QColor(194, 70, 113),
    QColor(196, 84, 0),         QColor(197, 0, 57),         QColor(197, 255, 139),
    QColor(199, 206, 255),      QColor(200, 50, 50),        QColor(200, 50, 200),
    QColor(200, 200, 50),       QColor(200, 200, 200),      QColor(201, 10, 186),
    QColor(201, 55, 22),        QColor(204, 16, 44),        QColor(204, 188, 12),
    QColor(204, 204, 204),      QColor(206, 207, 206),      QColor(206, 68, 79),
    QColor(206, 0, 174),        QColor(209, 211, 212),      QColor(209, 213, 222),
    QColor(211, 171, 83),       QColor(214, 53, 9),         QColor(216, 0, 0),
    QColor(216, 216, 216),      QColor(218, 219, 222),      QColor(218, 38, 44),
    QColor(224, 224, 224),      QColor(225, 200, 0),        QColor(227, 199, 0),
    QColor(230, 25, 25),        QColor(230, 230, 25),       QColor(230, 230, 230),
    QColor(230, 231, 232),      QColor(231, 76, 60),        QColor(235, 32, 39),
    QColor(235, 235, 16),       QColor(235, 235, 235),      QColor(236, 28, 36),
    QColor(239, 65, 54),        QColor(239, 235, 239),      QColor(239, 239, 239),
    QColor(240, 37, 35),        QColor(240, 240, 240),      QColor(241, 143, 41),
    QColor(241, 171, 41),       QColor(241, 196, 15),       QColor(242, 231, 95),
    QColor(245, 195, 80),       QColor(246, 247, 250),      QColor(247, 148, 30),
    QColor(247, 236, 51),       QColor(248, 216, 49),       QColor(248, 148, 6),
    QColor(249, 105, 14),       QColor(249, 191, 59),       QColor(249, 235, 118),
    QColor(250, 60, 60),        QColor(251, 176, 64),       QColor(252, 252, 252),
    QColor(255, 20, 50),        QColor(255, 26, 43),        QColor(255, 30, 30),
    QColor(255, 32, 32),        QColor(255, 51, 51),        QColor(255, 54, 73),
    QColor(255, 57, 0),         QColor(255, 70, 255),       QColor(255, 74, 0),
    QColor(255, 105, 180),      QColor(255, 200, 0),        QColor(255, 180, 50),
    QColor(255, 255, 32),       QColor(255, 255, 66),       QColor(255, 255, 120),
    QColor(0, 0, 0, 30),        QColor(0, 0, 0, 60),        QColor(0, 0, 0, 64),
    QColor(0, 0, 0, 80),        QColor(0, 0, 0, 100),       QColor(0, 0, 0, 120),
    QColor(0, 0, 0, 150),       QColor(0, 0, 0, 160),       QColor(0, 0, 0, 180),
    QColor(0, 0, 0, 190),       QColor(0, 0, 0, 200),       QColor(0, 0, 0, 225),
    QColor(0, 0, 190, 190),     QColor(0, 0, 255, 80),      QColor(0, 0, 255, 190),
    QColor(0, 40, 50, 150),     QColor(0, 100, 255, 150),   QColor(0, 200, 0, 150),
    QColor(0, 255, 0, 80),      QColor(0, 255, 0, 190),     QColor(0, 255, 0),
    QColor(0, 255, 255, 190),   QColor(5, 78, 96, 205),     QColor(5, 151, 192, 30),
    QColor(20, 20, 20, 130),    QColor(20, 20, 20, 155),    QColor(20, 20, 20, 180),
    QColor(20, 80, 20, 220),    QColor(24, 255, 97, 100),   QColor(25, 25, 25, 170),
    QColor(28, 28, 28, 155),    QColor(30, 30, 30, 220),    QColor(35, 35, 35, 180),
    QColor(35, 35, 120, 200),   QColor(40, 40, 40, 130),    QColor(40, 40, 40, 150),
    QColor(50, 50, 50, 200),    QColor(50, 50, 50, 235),    QColor(50, 255, 50, 150),
    QColor(64, 64, 64, 128),    QColor(66, 65, 67, 128),    QColor(70, 70, 70, 150),
    QColor(70, 70, 70, 210),    QColor(74, 74, 74, 180),    QColor(74, 140, 201, 205),
    QColor(80, 80, 80, 240),    QColor(88, 89, 91, 128),    QColor(89, 89, 89, 180),
    QColor(90, 90, 90, 210),    QColor(96, 96, 96, 196),    QColor(100, 100, 100, 100),
    QColor(100, 100, 255, 128), QColor(116, 210, 232, 51),  QColor(120, 200, 90, 220),
    QColor(128, 40, 22, 128),   QColor(150, 0, 0, 180),     QColor(180, 0, 255, 190),
    QColor(190, 190, 190, 190), QColor(191, 191, 191, 130), QColor(200, 200, 0, 150),
    QColor(200, 200, 200, 50),  QColor(200, 200, 200, 80),  QColor(200, 200, 200, 130),
    QColor(200, 200, 200, 180), QColor(200, 230, 255, 200), QColor(255, 155, 0, 175),
    QColor(255, 0, 0, 80),      QColor(255, 0, 0, 175),     QColor(255, 0, 0, 130),
    QColor(255, 0, 0, 190),     QColor(255, 0, 255, 190),   QColor(255, 50, 50, 150),
    QColor(255, 50, 50, 190),   QColor(255, 75, 75, 220),   QColor(255, 128, 0, 150),
    QColor(255, 200, 0, 115),   QColor(255, 200, 0, 140),   QColor(255, 200, 0, 200),
    QColor(255, 255, 0, 80),    QColor(255, 255, 0, 128),   QColor(255, 255, 0, 190),
    QColor(255, 255, 0, 200),   QColor(255, 255, 0),        QColor(255, 255, 120, 180),
    QColor(255, 255, 255, 10),  QColor(255, 255, 255, 60),  QColor(255, 255, 255, 80),
    QColor(255, 255, 255, 120), QColor(255, 255, 255, 220),
};

const QColor PALETTE_BASE_GREY = BASE_COLOURS[2];

// Grouped by the drawing code that uses them; derived entries are made from
// their source colour, never typed in.
const QColor ROLE_COLOURS[NUMBER_OF_ROLE_COLOURS] = {
    // Font style texts, rotary and panel pictures.
    QColor(29, 29, 29), QColor(209, 211, 212), QColor(82, 87, 92), QColor(209, 211, 212), QColor(209, 211, 212),
    QColor(209, 211, 212), QColor(209, 211, 212), QColor(209, 211, 212), QColor(209, 211, 212), QColor(209, 211, 212),
    QColor(209, 211, 212), QColor(209, 211, 212), QColor(209, 211, 212), QColor(68, 68, 68), QColor(209, 211, 212),
    QColor(29, 29, 29), QColor(29, 29, 29), QColor(88, 89, 91),
    // Value, pan, fader-knob and latching button pictures.
    QColor(247, 173, 52), QColor(180, 17, 204), QColor(30, 240, 30), QColor(255, 90, 0), QColor(93, 30, 247),
    // Panel and tab backgrounds.
    QColor(82, 87, 92), QColor(45, 45, 45),
    // Unused group.
    QColor(125, 186, 93), QColor(74, 127, 40), QColor(78, 141, 156), QColor(34, 87, 96), QColor(206, 68, 79),
    QColor(140, 27, 41), QColor(211, 171, 83), QColor(158, 122, 51), QColor(188, 190, 192), QColor(128, 130, 133),
    QColor(188, 190, 192), QColor(88, 89, 91), QColor(0, 0, 0),
    // LED pictures.
    QColor(206, 68, 79), QColor(125, 186, 93), QColor(211, 171, 83),
    // Graph grid.
    QColor(167, 169, 172),
    // EQ response curves.
    BASE_COLOURS[4], Translucent(BASE_COLOURS[4], 102), QColor(82, 87, 92), Translucent(QColor(82, 87, 92), 150),
    // Dynamics and EQ graph scales.
    QColor(29, 29, 29), Darker(QColor(29, 29, 29), 200), QColor(90, 90, 90), QColor(40, 40, 40), QColor(11, 11, 11),
    // Control points.
    QColor(255, 242, 0), QColor(237, 28, 36),
    // RTA and sonogram backgrounds and scales.
    QColor(0, 0, 0), QColor(60, 60, 60), QColor(180, 180, 180), QColor(100, 100, 100), QColor(40, 40, 40),
    QColor(180, 180, 180),
    // RTA lines and button.
    QColor(255, 0, 255), QColor(255, 0, 255, 77), QColor(255, 0, 255, 0), QColor(255, 200, 0), QColor(255, 100, 0),
    // EQ graphs and overviews.
    QColor(255, 255, 120, 180),
    // Filter bands: high-pass, low-pass, then the parametric bands.
    QColor(60, 230, 60), QColor(230, 230, 25), QColor(192, 70, 255), QColor(50, 190, 190), QColor(50, 100, 190),
    QColor(250, 60, 60),
    // Meter border, then the meter gradient from red to green.
    QColor(167, 169, 172), QColor(235, 32, 39), QColor(249, 105, 14), QColor(247, 236, 51), QColor(140, 197, 64),
    QColor(1, 105, 56),
    // Meter scale and its numbers.
    QColor(0, 0, 0, 100), QColor(255, 255, 255, 120),
    // Value widget pictures.
    QColor(0, 174, 239), QColor(0, 0, 0), QColor(82, 87, 92), QColor(0, 0, 0, 120),
    // List selection widget and its handle.
    QColor(0, 0, 0), QColor(0, 174, 239), QColor(82, 87, 92), QColor(35, 31, 32),
    // Unused group.
    QColor(45, 45, 45), QColor(0, 174, 239), QColor(209, 211, 212), QColor(255, 255, 255), QColor(0, 174, 239),
    QColor(116, 210, 232, 51),
    // Panel backgrounds.
    QColor(82, 87, 92),
    // Unused group.
    Translucent(BASE_COLOURS[10], 200), Translucent(BASE_COLOURS[4], 200), Translucent(QColor(255, 20, 50), 200),
    Translucent(QColor(255, 180, 50), 200), Translucent(QColor(255, 180, 50), 200),
    Translucent(QColor(255, 180, 50), 200), Translucent(QColor(255, 180, 50), 200),
    Translucent(QColor(250, 60, 60), 200), QColor(200, 200, 40, 150),
    // Blocking layer over disabled areas.
    QColor(25, 25, 25, 170),
    // Notification popups.
    QColor(82, 87, 92),
    // Text edit boxes.
    BASE_COLOURS[29], Darker(BASE_COLOURS[29], 300),
    // List box item backgrounds.
    QColor(185, 223, 249), QColor(57, 181, 74), QColor(241, 148, 41), QColor(241, 148, 41), QColor(249, 237, 50),
    QColor(249, 237, 50), QColor(0, 174, 239), QColor(57, 181, 74), QColor(10, 90, 120), QColor(60, 60, 60),
    Darker(BASE_COLOURS[22], 130), QColor(0, 0, 0), QColor(88, 89, 91), QColor(57, 181, 74),
    // Automatic mic mixer panels and strips.
    QColor(182, 214, 194), QColor(60, 90, 100), QColor(20, 60, 70),
    // Automatic mic mixer colours.
    QColor(255, 74, 0), QColor(197, 255, 139), QColor(206, 0, 174), QColor(227, 199, 0),
    // Unused group.
    QColor(200, 200, 200), QColor(200, 200, 200), QColor(47, 26, 54), QColor(14, 12, 13)};

const QColor CHANNEL_COLOURS[NUMBER_OF_CHANNEL_COLOURS] = {
    QColor(45, 45, 45), QColor(186, 49, 59),  QColor(26, 153, 77),  QColor(242, 231, 95),
    QColor(4, 65, 153), QColor(160, 45, 152), QColor(73, 200, 206), QColor(230, 231, 232)};

const QColor SMALL_GREYS[3] = {QColor(127, 127, 127), QColor(63, 63, 63), QColor(31, 31, 31)};
