// Arrays indexed from 1 made from lists, for the adaptor tests.
#ifndef GeomAdaptor_TestArrays_HeaderFile
#define GeomAdaptor_TestArrays_HeaderFile

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <vector>

namespace GeomAdaptorTest
{
// Copies a zero-based vector into an array indexed from 1, element i landing at i + 1, so {0.0,
// 1.0} gives a(1) = 0.0 and a(2) = 1.0; ints does the same for integers.
inline TColStd_Array1OfReal reals(const std::vector<double>& v)
{
  TColStd_Array1OfReal a(1, static_cast<int>(v.size()));
  for (size_t i = 0; i < v.size(); ++i)
    a(static_cast<int>(i) + 1) = v[i];
  return a;
}

inline TColStd_Array1OfInteger ints(const std::vector<int>& v)
{
  TColStd_Array1OfInteger a(1, static_cast<int>(v.size()));
  for (size_t i = 0; i < v.size(); ++i)
    a(static_cast<int>(i) + 1) = v[i];
  return a;
}
} // namespace GeomAdaptorTest

#endif
