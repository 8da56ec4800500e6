#include "js_value.hpp"

#include "argument_error.hpp"
#include "json_wire.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

using emscripten::EM_VAL;
using emscripten::val;
using Json = nlohmann::ordered_json;

// A record crosses in one call as a byte stream (json_wire.hpp) instead of one call per
// field: field-by-field access through emscripten::val costs about a microsecond each,
// which made a layout of a few hundred sheets take milliseconds to hand over.

// Writes the JS value into a byte buffer kept on the module (reused by every call) and
// gives the stream's length; an undefined field counts as missing, an undefined item
// as null. A value that holds itself, or nests deeper than the wire takes, gives one of
// the two codes below instead: an exception thrown here would pass the core's frames by
// and leave their handles behind. The JS here is tokenised as C++, so it avoids === and
// single quotes.
EM_JS(std::uint32_t, tarvex_encode_js_value, (EM_VAL handle, std::uint32_t maxDepth), {
  var bytes = Module.tarvexWire || new Uint8Array(1024);
  var view = Module.tarvexWireView || new DataView(bytes.buffer);
  var at = 0;
  var open = new Set();
  var failure = 0;
  function room(n) {
    if (at + n <= bytes.length) return;
    var size = bytes.length * 2;
    while (size < at + n) size *= 2;
    var grown = new Uint8Array(size);
    grown.set(bytes);
    bytes = grown;
    view = new DataView(bytes.buffer);
  }
  function count(n) {
    room(4);
    view.setUint32(at, n, true);
    at += 4;
  }
  // A short text (a key) is copied by hand, which costs less than a call of the encoder.
  function asciiEnd(s, start) {
    for (var i = 0; i < s.length; i++) {
      var c = s.charCodeAt(i);
      if (c > 127) return -1;
      bytes[start + i] = c;
    }
    return start + s.length;
  }
  function text(s) {
    room(4 + s.length * 3);
    var start = at + 4;
    var end = s.length > 64 ? -1 : asciiEnd(s, start);
    if (end < 0) {
      Module.tarvexTextEncoder = Module.tarvexTextEncoder || new TextEncoder();
      end = start + Module.tarvexTextEncoder.encodeInto(s, bytes.subarray(start)).written;
    }
    view.setUint32(at, end - start, true);
    at = end;
  }
  function enter(v) {
    if (open.has(v))
      failure = 4294967295;
    else if (open.size >= maxDepth)
      failure = 4294967294;
    open.add(v);
    return failure == 0;
  }
  function isPoint(p) {
    if (p == null || typeof p != "object") return false;
    if (typeof p.x != "number" || typeof p.y != "number") return false;
    var keys = Object.keys(p);
    return keys.length == 2 && keys[0] == "x" && keys[1] == "y";
  }
  function isPointList(v) {
    if (v.length == 0) return false;
    for (var i = 0; i < v.length; i++)
      if (!isPoint(v[i])) return false;
    return true;
  }
  function points(v) {
    bytes[at++] = 9;
    count(v.length);
    room(v.length * 16);
    for (var i = 0; i < v.length; i++) {
      view.setFloat64(at, v[i].x, true);
      view.setFloat64(at + 8, v[i].y, true);
      at += 16;
    }
  }
  function put(v) {
    room(9);
    if (failure != 0) return;
    if (v == null) {
      bytes[at++] = 0;
    } else if (typeof v == "boolean") {
      bytes[at++] = v ? 3 : 2;
    } else if (typeof v == "number") {
      bytes[at++] = 4;
      view.setFloat64(at, v, true);
      at += 8;
    } else if (typeof v == "string") {
      bytes[at++] = 5;
      text(v);
    } else if (Array.isArray(v) && isPointList(v)) {
      points(v);
    } else if (Array.isArray(v)) {
      if (!enter(v)) return;
      bytes[at++] = 6;
      count(v.length);
      for (var i = 0; i < v.length; i++) put(v[i]);
      open.delete(v);
    } else if (v instanceof Uint8Array) {
      bytes[at++] = 8;
      count(v.length);
      room(v.length);
      bytes.set(v, at);
      at += v.length;
    } else {
      if (!enter(v)) return;
      bytes[at++] = 7;
      var countAt = at;
      count(0);
      var keys = Object.keys(v);
      var fields = 0;
      for (var k = 0; k < keys.length; k++) {
        var field = v[keys[k]];
        if (typeof field == "undefined") continue;
        text(keys[k]);
        put(field);
        fields++;
      }
      view.setUint32(countAt, fields, true);
      open.delete(v);
    }
  }
  put(Emval.toValue(handle));
  Module.tarvexWire = bytes;
  Module.tarvexWireView = view;
  return failure != 0 ? failure : at;
});

// Copies the stream written by the call above into the core's memory. A buffer grown
// for a large record (a whole file) is let go rather than kept for the page's lifetime.
EM_JS(void, tarvex_take_encoded, (std::uint8_t * out, std::uint32_t length), {
  HEAPU8.set(Module.tarvexWire.subarray(0, length), out);
  if (Module.tarvexWire.length > 1048576) {
    Module.tarvexWire = null;
    Module.tarvexWireView = null;
  }
});

// Builds the JS value that a byte stream of the core describes. One decoder serves every
// call: making one costs more than decoding a short name with it.
EM_JS(EM_VAL, tarvex_decode_js_value, (const std::uint8_t *data, std::uint32_t length), {
  var decoder = Module.tarvexTextDecoder || (Module.tarvexTextDecoder = new TextDecoder());
  var bytes = HEAPU8.subarray(data, data + length);
  var view = new DataView(bytes.buffer, bytes.byteOffset, length);
  var at = 0;
  function count() {
    var n = view.getUint32(at, true);
    at += 4;
    return n;
  }
  function text() {
    var n = count();
    var end = at + n;
    var part = bytes.subarray(at, end);
    at = end;
    if (n > 64) return decoder.decode(part);
    for (var i = 0; i < n; i++)
      if (part[i] > 127) return decoder.decode(part);
    return String.fromCharCode.apply(null, part);
  }
  function get() {
    var tag = bytes[at++];
    if (tag == 0) return null;
    if (tag == 2) return false;
    if (tag == 3) return true;
    if (tag == 4) {
      var number = view.getFloat64(at, true);
      at += 8;
      return number;
    }
    if (tag == 5) return text();
    if (tag == 6) {
      var items = [];
      for (var n = count(); n > 0; n--) items.push(get());
      return items;
    }
    if (tag == 9) {
      var list = [];
      for (var p = count(); p > 0; p--) {
        list.push({x : view.getFloat64(at, true), y : view.getFloat64(at + 8, true)});
        at += 16;
      }
      return list;
    }
    if (tag == 8) {
      var size = count();
      var copy = bytes.slice(at, at + size);
      at += size;
      return copy;
    }
    var record = {};
    for (var fields = count(); fields > 0; fields--) {
      var key = text();
      record[key] = get();
    }
    return record;
  }
  return Emval.toHandle(get());
});

namespace tarvex::wasm {
namespace {

constexpr std::uint32_t heldItself = 0xFFFFFFFF;
constexpr std::uint32_t nestedTooDeep = 0xFFFFFFFE;
// Far deeper than any record of the page; the decoding below recurses once a level.
constexpr std::uint32_t maxWireDepth = 256;

} // namespace

Json toJson(const val &value) {
  const std::uint32_t length = tarvex_encode_js_value(value.as_handle(), maxWireDepth);
  if (length == heldItself) throw ValueError("запись ссылается сама на себя");
  if (length == nestedTooDeep) throw ValueError("запись вложена слишком глубоко");
  std::vector<std::uint8_t> bytes(length);
  tarvex_take_encoded(bytes.data(), length);
  return decodeJson(bytes);
}

val toJs(const Json &value) {
  // A single value is handed over as it is; the stream pays off for records.
  if (value.is_number()) return val(value.get<double>());
  if (value.is_boolean()) return val(value.get<bool>());
  if (value.is_null()) return val::null();
  const auto bytes = encodeJson(value);
  return val::take_ownership(
      tarvex_decode_js_value(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
}

} // namespace tarvex::wasm
