import QtQuick 2.12

// A switch drawn as a rounded, lit rectangle; its value lives in the driver.
Item {
    id: button

    property real scaleFactor: 1.0
    property QtObject defaultDriver: QtObject { property bool value: false }
    property var driver: defaultDriver
    property bool latching: true
    property bool nonLatchingActivateOnRelease: false
    property string buttonName: ""
    property bool on: driver ? driver.value == true : false
    property color buttonColor: "#0ec800"
    property bool havePermission: true
    property Item popupParent: null
    readonly property bool pressed: mouseArea.pressed
    property Component style: Component {
        Rectangle {
            radius: 0.1 * Math.min(width, height)
            gradient: Gradient {
                GradientStop { position: 0.0; color: button.on ? Qt.lighter(button.buttonColor, 2.0) : "lightgrey" }
                GradientStop { position: 1.0; color: button.on ? button.buttonColor : "grey" }
            }
        }
    }

    signal clicked()

    width: 55 * scaleFactor
    height: 30 * scaleFactor

    function setDriverValue(value) {
        if (!driver)
            return
        if (driver.setValue !== undefined)
            driver.setValue(value)
        else
            driver.value = value
    }

    Loader {
        anchors.fill: parent
        sourceComponent: button.style
    }

    Text {
        anchors.centerIn: parent
        text: button.buttonName
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: Math.max(1, 12 * _fontScalingFactor)
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onPressed: {
            if (button.latching)
                button.setDriverValue(!button.on)
            else if (!button.nonLatchingActivateOnRelease)
                button.setDriverValue(true)
        }
        onReleased: {
            if (!button.latching)
                button.setDriverValue(button.nonLatchingActivateOnRelease && containsMouse)
        }
        onClicked: button.clicked()
    }

    PermissionBlocker {
        havePermission: button.havePermission
        popupParent: button.popupParent
    }
}
