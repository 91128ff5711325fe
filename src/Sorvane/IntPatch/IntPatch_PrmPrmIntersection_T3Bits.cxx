/*
 * Allocates the zeroed words and finds bits shared by two sets; since a found bit is cleared,
 * passing the same ind again resumes the scan.
 */
#include <IntPatch_PrmPrmIntersection_T3Bits.hxx>

IntPatch_PrmPrmIntersection_T3Bits::IntPatch_PrmPrmIntersection_T3Bits(const Standard_Integer size)
    : p(nullptr),
      Isize(size * size * size / 32)
{
  p = new std::uint32_t[static_cast<size_t>(Isize)]();
}

void IntPatch_PrmPrmIntersection_T3Bits::Destroy()
{
  delete[] p;
  p = nullptr;
}

Standard_Integer IntPatch_PrmPrmIntersection_T3Bits::And(IntPatch_PrmPrmIntersection_T3Bits& Oth,
                                                         Standard_Integer&                   ind)
{
  // Oth needs at least Isize words. An ind of 70 starts at word 2, so bits 64 to 69 are scanned
  // too.
  for (Standard_Integer w = ind >> 5; w < Isize; ++w)
  {
    const std::uint32_t aCommon = p[w] & Oth.p[w];
    if (aCommon == 0)
      continue;
    Standard_Integer b = 0;
    while ((aCommon & (std::uint32_t(1) << b)) == 0)
      ++b;
    ind = (w << 5) + b;
    ClearBit(ind);
    Oth.ClearBit(ind);
    return 1;
  }
  return 0;
}
