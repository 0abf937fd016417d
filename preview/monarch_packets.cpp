/*
 * Splits Monarch job text into packets in one pass over its characters, with the reader's members
 * as its state: whether it is inside a packet or a quoted string, the field being built and its
 * current value. A { starts a packet, a comma ends a parameter, | and } end a field, and } also
 * closes the packet. The first field that has any parameter becomes the header, and later ones
 * become the packet's fields. Newlines are counted as they pass, so each field records the line of
 * its first character.
 */
#include "preview/monarch_packets.h"

namespace zorvik::preview {

namespace {

class PacketReader {
  public:
    std::vector<MonarchPacket> read(std::string_view text) {
        for (char c : text) {
            // Inside quotes every character except the closing quote is kept, so commas, bars and
            // braces stay in the value.
            if (quoted_) {
                if (c == '"')
                    quoted_ = false;
                else
                    value_ += c;
            } else if (c == '{') {
                // A packet is pushed only at }, so a { that comes before any } drops the
                // unfinished packet, and so does text that ends without one.
                packet_ = MonarchPacket();
                inPacket_ = true;
                startField();
            } else if (!inPacket_) {
            } else if (c == '"') {
                quoted_ = true;
                begin();
            } else if (c == ',') {
                begin();
                field_.parameters.push_back(value_);
                value_.clear();
            } else if (c == '|' || c == '}') {
                endField();
                if (c == '}') {
                    packets_.push_back(std::move(packet_));
                    inPacket_ = false;
                }
            } else if (c != ' ' && c != '\r' && c != '\n' && c != '\t') {
                begin();
                value_ += c;
            }
            if (c == '\n')
                ++line_;
        }
        return std::move(packets_);
    }

  private:
    void begin() {
        if (!begun_)
            field_.line = line_;
        begun_ = true;
    }
    void startField() {
        field_ = MonarchField();
        value_.clear();
        begun_ = false;
    }
    void endField() {
        if (begun_) {
            field_.parameters.push_back(value_);
            if (packet_.header.parameters.empty())
                packet_.header = std::move(field_);
            else
                packet_.fields.push_back(std::move(field_));
        }
        startField();
    }

    std::vector<MonarchPacket> packets_;
    MonarchPacket packet_;
    MonarchField field_;
    std::string value_;
    bool quoted_ = false;
    bool inPacket_ = false;
    bool begun_ = false;
    int line_ = 1;
};

}  // namespace

std::vector<MonarchPacket> readMonarchPackets(std::string_view text) {
    return PacketReader().read(text);
}

}  // namespace zorvik::preview
