import QtQuick 2.15
// Before the Controls, whose Button and TabBar are the ones meant here, not the
// touch screen's of the same names.
import TVQml 1.0
import QtQuick.Controls 2.15

// The on-screen surface's area and, beside it, a small picture of the touch
// screen that opens to the full-size touch screen.
Item {
    id: page

    readonly property real margin: 8
    readonly property real touchScreenWidth: 1024 * _screenScalingFactor
    readonly property real touchScreenHeight: 768 * _screenScalingFactor
    readonly property bool windowed: _application ? _application.windowedTouchScreen : false

    function touchScreenAreaReleased() {
        if (windowed) {
            wrapper.showWindowedTouchScreen()
        } else {
            picture.state = picture.state === "large" ? "small" : "large"
        }
    }

    objectName: "overviewPage"

    Rectangle {
        id: surfaceArea

        objectName: "surfaceArea"
        anchors {
            left: parent.left
            top: parent.top
            bottom: parent.bottom
            right: sidePanel.left
            margins: page.margin
        }
        color: "#262626"
        border.color: "#3c3c3c"

        Label {
            anchors.centerIn: parent
            width: parent.width - 2 * page.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: "#8c8c8c"
            text: "The on-screen control surface is not available in this version."
        }
    }

    Item {
        id: sidePanel

        anchors {
            right: parent.right
            top: parent.top
            bottom: parent.bottom
        }
        width: Math.max(240, page.width / 4)

        Rectangle {
            id: frame

            objectName: "touchScreenFrame"
            x: page.margin
            y: page.margin
            width: parent.width - 2 * page.margin
            height: width * 3 / 4
            color: "black"
            border.color: "#5a5a5a"
            border.width: 2

            Label {
                anchors.centerIn: parent
                width: parent.width - 2 * page.margin
                visible: picture.state === "large" && !picture.growing
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: "#b4b4b4"
                text: "Touch here to close the touch screen"
            }

            MouseArea {
                anchors.fill: parent
                onReleased: page.touchScreenAreaReleased()
            }
        }

        Label {
            anchors {
                top: frame.bottom
                horizontalCenter: frame.horizontalCenter
                topMargin: page.margin / 2
            }
            textFormat: Text.PlainText
            color: "#b4b4b4"
            text: "Touch Screen"
        }

        InputPEQPanel {
            objectName: "inputPEQPanel"
            x: page.margin
            y: frame.y + frame.height + 3 * page.margin
            width: parent.width - 2 * page.margin
            height: Math.min(width * 0.6, parent.height - y - page.margin)
        }
    }

    // The real touch-screen widget is moved onto this item and raised while
    // it is visible.
    UserInterfaceDialogWrapper {
        id: wrapper

        objectName: "touchScreenWrapper"
        x: page.margin
        y: page.margin
        width: page.touchScreenWidth
        height: page.touchScreenHeight
        visible: picture.state === "large" && !picture.growing
        onWidthChanged: windowGeometryChanged()
        onHeightChanged: windowGeometryChanged()
        onVisibleChanged: windowGeometryChanged()
        Component.onCompleted: windowGeometryChanged()
    }

    Connections {
        target: page.parent
        function onHeightChanged() {
            wrapper.windowGeometryChanged()
        }
    }

    Connections {
        target: _application
        function onWindowedTouchScreenChanged() {
            if (_application && _application.windowedTouchScreen) {
                picture.state = "small"
            }
        }
    }

    TouchScreenImageCopy {
        id: picture

        // As large as fits in the frame at the touch screen's 4:3.
        readonly property real smallWidth: Math.min(frame.width - 2 * frame.border.width,
                                                    (frame.height - 2 * frame.border.width) * 4 / 3)
        readonly property real smallHeight: smallWidth * 3 / 4
        property bool growing: false

        objectName: "touchScreenPicture"
        visible: state === "small" || growing

        states: [
            State {
                name: "small"
                PropertyChanges {
                    target: picture
                    x: sidePanel.x + frame.x + (frame.width - picture.smallWidth) / 2
                    y: sidePanel.y + frame.y + (frame.height - picture.smallHeight) / 2
                    width: picture.smallWidth
                    height: picture.smallHeight
                }
            },
            State {
                name: "large"
                PropertyChanges {
                    target: picture
                    x: wrapper.x
                    y: wrapper.y
                    width: wrapper.width
                    height: wrapper.height
                }
            }
        ]

        transitions: Transition {
            to: "large"
            SequentialAnimation {
                PropertyAction {
                    target: picture
                    property: "growing"
                    value: true
                }
                NumberAnimation {
                    properties: "x,y,width,height"
                    duration: 100
                }
                PropertyAction {
                    target: picture
                    property: "growing"
                    value: false
                }
            }
        }
    }
}
