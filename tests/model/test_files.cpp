/*
 * Builds Python scripts that write small image files byte by byte, using nothing beyond the struct
 * module. The functions only return the script text; no file exists until a caller runs it. Each
 * fills the same four places, width, height, comma-joined values and path, and slices the flat
 * value list into rows of width * 3. The path goes in last, so a percent sign followed by a digit
 * in it is not taken for a place to fill.
 */
#include "test_files.h"

QString PythonWritePFM(const QString& path, int width, int height, const QStringList& values)
{
    return QStringLiteral(
               "import struct\n"
               "w,h=%1,%2\n"
               "v=[float(x) for x in '%3'.split(',')]\n"
               "rows=[v[y*w*3:(y+1)*w*3] for y in range(h)]\n"
               "with open(r'%4','wb') as f:\n"
               "  f.write(b'PF\\n%d %d\\n-1.0\\n'%(w,h))\n"
               "  for r in reversed(rows): f.write(struct.pack('<%df'%len(r),*r))\n")
        .arg(width)
        .arg(height)
        .arg(values.join(QLatin1Char(',')))
        .arg(path);
}

// Channels are listed as B, G, R because the format wants them sorted by name, and each row stores
// its samples in that order, hence c in (2,1,0). The offset table has eight bytes per row, so the
// first block starts at len(head) + 8 * h. With w = 2 a block is 8 + 24 = 32 bytes, and each
// offset is 32 above the last.
QString PythonWriteEXR(const QString& path, int width, int height, const QStringList& values)
{
    return QStringLiteral(
               "import struct\n"
               "w,h=%1,%2\n"
               "v=[float(x) for x in '%3'.split(',')]\n"
               "def attr(n,t,d): return n.encode()+b'\\0'+t.encode()+b'\\0'+struct.pack('<i',len(d))+d\n"
               "ch=b''.join(c.encode()+b'\\0'+struct.pack('<iB3xii',2,0,1,1) for c in 'BGR')+b'\\0'\n"
               "box=struct.pack('<iiii',0,0,w-1,h-1)\n"
               "hdr=attr('channels','chlist',ch)+attr('compression','compression',b'\\0')"
               "+attr('dataWindow','box2i',box)+attr('displayWindow','box2i',box)"
               "+attr('lineOrder','lineOrder',b'\\0')+attr('pixelAspectRatio','float',struct.pack('<f',1))"
               "+attr('screenWindowCenter','v2f',struct.pack('<ff',0,0))"
               "+attr('screenWindowWidth','float',struct.pack('<f',1))+b'\\0'\n"
               "head=b'\\x76\\x2f\\x31\\x01'+struct.pack('<i',2)+hdr\n"
               "blocks=[]\n"
               "for y in range(h):\n"
               "  px=v[y*w*3:(y+1)*w*3]\n"
               "  data=b''.join(struct.pack('<%df'%w,*[px[x*3+c] for x in range(w)]) for c in (2,1,0))\n"
               "  blocks.append(struct.pack('<ii',y,len(data))+data)\n"
               "off=len(head)+8*h\n"
               "table=b''\n"
               "for b in blocks:\n"
               "  table+=struct.pack('<Q',off); off+=len(b)\n"
               "open(r'%4','wb').write(head+table+b''.join(blocks))\n")
        .arg(width)
        .arg(height)
        .arg(values.join(QLatin1Char(',')))
        .arg(path);
}

// Each pixel keeps the top 5, 6 and 5 bits: 255,128,0 becomes 31<<11 | 32<<5 | 0 = 0xFC00. Rows
// are padded to four bytes, so w = 3 gives 6 + 2, and are stored bottom-up. Pixel data starts at
// 66, after the two headers and the three masks.
QString PythonWriteBMP565(const QString& path, int width, int height, const QStringList& values)
{
    return QStringLiteral(
               "import struct\n"
               "w,h=%1,%2\n"
               "v=[int(x) for x in '%3'.split(',')]\n"
               "rows=[]\n"
               "for y in range(h):\n"
               "  r=b''.join(struct.pack('<H',((v[i]>>3)<<11)|((v[i+1]>>2)<<5)|(v[i+2]>>3))"
               " for i in range(y*w*3,(y+1)*w*3,3))\n"
               "  r+=b'\\0'*((-len(r))&3)\n"
               "  rows.append(r)\n"
               "data=b''.join(reversed(rows))\n"
               "off=14+40+12\n"
               "hdr=b'BM'+struct.pack('<IHHI',off+len(data),0,0,off)"
               "+struct.pack('<IiiHHIIiiII',40,w,h,1,16,3,len(data),2835,2835,0,0)"
               "+struct.pack('<III',0xF800,0x07E0,0x001F)\n"
               "open(r'%4','wb').write(hdr+data)\n")
        .arg(width)
        .arg(height)
        .arg(values.join(QLatin1Char(',')))
        .arg(path);
}
