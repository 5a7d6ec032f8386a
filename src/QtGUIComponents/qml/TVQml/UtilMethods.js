.pragma library

// Gains travel as offset words: 0x8000 is 0 dB and 0 stands for minus infinity.
var MINUS_INFINITY = -0x7FFF

function uwordToGain(v) {
    return v === 0 ? MINUS_INFINITY : v - 0x8000
}

function gainToUWORD(g) {
    return g === MINUS_INFINITY ? 0 : g + 0x8000
}

function graphicsFactoryImage(id) {
    return "image://graphicsfactory/" + id
}

// The skin for an image of the size; none until the image has a size, which
// the factory could not paint.
function skin(width, height, id) {
    return width > 0 && height > 0 ? graphicsFactoryImage(id) : ""
}

// Whether a control shows the encoder's highlight.
function displayAsConnected(enabled, enableMouseControl, mousePressed, tftConnectable, driver) {
    if (!enabled)
        return false
    if (enableMouseControl)
        return mousePressed
    if (tftConnectable)
        return driver !== null && driver !== undefined && driver.displayAsConnected === true
    return false
}
