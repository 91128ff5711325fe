// The generated IGES files of the reading and writing benchmarks: groups of
// a line, a circular arc, a cubic B-spline curve of 12 poles and a bicubic
// B-spline surface of 4 x 4 poles, as many groups as make the size asked.
#ifndef QVR_BENCH_IGES_MIXED_HXX
#define QVR_BENCH_IGES_MIXED_HXX

#include "bench_iges_files.hxx"

#include <string>
#include <utility>
#include <vector>

namespace BenchIGESMixed
{
inline std::vector<std::pair<int, std::string>> Kinds()
{
  std::string aCurve = "126,11,3,0,0,1,0";
  for (int k = 0; k < 16; ++k)
    aCurve += "," + std::to_string(k < 4 ? 0 : (k > 11 ? 9 : k - 3)) + ".";
  for (int k = 0; k < 12; ++k)
    aCurve += ",1.";
  for (int k = 0; k < 12; ++k)
    aCurve += "," + std::to_string(k) + ".5," + std::to_string(k % 3) + ".25,0.";
  aCurve += ",0.,9.,0.,0.,1.;";

  std::string aSurface = "128,3,3,3,3,0,0,1,0,0";
  for (int k = 0; k < 16; ++k)
    aSurface += k % 8 < 4 ? ",0." : ",1.";
  for (int k = 0; k < 16; ++k)
    aSurface += ",1.";
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      aSurface += "," + std::to_string(3 * i) + ".125," + std::to_string(2 * j) + ".0625,"
                  + std::to_string((i * j) % 3) + ".375";
  aSurface += ",0.,1.,0.,1.;";
  return {{110, "110,1.25,-3.5,0.,10.75,4.125,0.;"}, {100, "100,0.,5.,5.,10.,5.,5.,10.;"}, {126, aCurve},
          {128, aSurface}};
}

// The bytes of one group: two directory records per entity and its
// parameter records, 81 bytes each.
inline std::size_t GroupBytes()
{
  std::size_t aRecords = 0;
  for (const std::pair<int, std::string>& aKind : Kinds())
    aRecords += 2 + BenchIGES::Areas(aKind.second).size();
  return 81 * aRecords;
}

// Writes a file of about theMB million bytes; gives its size.
inline std::size_t WriteFile(const std::string& theName, const double theMB)
{
  const int aNbGroups = static_cast<int>(theMB * 1.0e6 / static_cast<double>(GroupBytes()));
  return BenchIGES::WriteFile(theName, Kinds(), 4 * aNbGroups, "MIXED");
}
} // namespace BenchIGESMixed

#endif
