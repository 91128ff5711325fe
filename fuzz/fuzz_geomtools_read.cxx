// Fuzz target of the text reader of curves and surfaces: any bytes are read
// as a 2D curve, a 3D curve and a surface section; the read must end with a
// set, and whatever was read must write back and read again.
#include <GeomTools_Curve2dSet.hxx>
#include <GeomTools_CurveSet.hxx>
#include <GeomTools_SurfaceSet.hxx>

#include <cstdint>
#include <sstream>
#include <string>

namespace
{
template <class Set>
void readSection(const std::string& theText)
{
  std::istringstream IS(theText);
  Set                S;
  S.Read(IS);
  std::ostringstream OS;
  S.Write(OS);
  std::istringstream IS2(OS.str());
  Set                S2;
  S2.Read(IS2);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  const std::string aText(reinterpret_cast<const char*>(theData), theSize);
  readSection<GeomTools_CurveSet>(aText);
  readSection<GeomTools_Curve2dSet>(aText);
  readSection<GeomTools_SurfaceSet>(aText);
  return 0;
}
