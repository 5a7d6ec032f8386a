import QtQuick 2.15
import QtQuick.Controls 2.15
import ThemeColours 1.0
import TVQml 1.0
import "qrc:/qml/TVQml"

// The parametric EQ of input channel 1 as the touch screen's processing
// overview draws it: the engine's EQ followed, and edited by dragging a band.
Item {
    id: panel

    readonly property string source: "Parametric EQ, Input Channel 01 - Intermediate"
    // The proxy's bands: bypass of the whole EQ on 0x1000, then blocks of one
    // parameter per band from 0x1002 (data, gain, frequency, width, type,
    // Q type, bypass, frequency range).
    readonly property int bandBase: 0x1002

    function link(remove) {
        var driver = graph.tvNetDriver
        if (!driver) {
            return
        }
        var count = graph.bandList.length
        driver.linkBypass(source, 0x1000, remove)
        for (var band = 0; band < count; ++band) {
            driver.linkBand(band, source, bandBase + 6 * count + band, bandBase + 7 * count + band,
                            bandBase + 2 * count + band, bandBase + 3 * count + band, bandBase + count + band,
                            bandBase + 4 * count + band, remove)
        }
    }

    function fill(colour) {
        return Qt.rgba(colour.r, colour.g, colour.b, 0.35)
    }

    Label {
        id: title

        anchors {
            top: parent.top
            horizontalCenter: parent.horizontalCenter
        }
        textFormat: Text.PlainText
        color: "#b4b4b4"
        text: "Input 1 Parametric EQ"
    }

    TVNetPEQ {
        id: graph

        objectName: "editorInputPEQGraph"
        anchors {
            top: title.bottom
            topMargin: 4
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
        border.color: "#5a5a5a"
        singleSelection: true
        combinedColor: "white"
        bandList: [
            PEQQmlBand {
                bandLineColor: Theme.peqGraphActive.lfBandColour
                bandFillColor: panel.fill(Theme.peqGraphActive.lfBandColour)
            },
            PEQQmlBand {
                bandLineColor: Theme.peqGraphActive.lmBandColour
                bandFillColor: panel.fill(Theme.peqGraphActive.lmBandColour)
            },
            PEQQmlBand {
                bandLineColor: Theme.peqGraphActive.hmBandColour
                bandFillColor: panel.fill(Theme.peqGraphActive.hmBandColour)
            },
            PEQQmlBand {
                bandLineColor: Theme.peqGraphActive.hfBandColour
                bandFillColor: panel.fill(Theme.peqGraphActive.hfBandColour)
            }
        ]
        // No removals on destruction: the graph's object goes with the graph,
        // and its going tells every object it was linked with.
        Component.onCompleted: {
            netObjectName = "Editor Input 01 PEQ Graph"
            panel.link(false)
        }
    }
}
