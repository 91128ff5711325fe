// A set of Size^3 bits, one per voxel of a cubic grid of Size cells a side,
// kept 32 to a word.  And finds, a word at a time from a given index on, a
// bit set in both this set and another, and clears it in both, so that a
// voxel common to two sets is found once.
#ifndef IntPatch_PrmPrmIntersection_T3Bits_HeaderFile
#define IntPatch_PrmPrmIntersection_T3Bits_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_TypeDef.hxx>

#include <cstdint>

class IntPatch_PrmPrmIntersection_T3Bits
{
public:
  DEFINE_STANDARD_ALLOC

  //! Size^3 / 32 words, all 0; Size at least 4.
  Standard_EXPORT explicit IntPatch_PrmPrmIntersection_T3Bits(const Standard_Integer size);

  IntPatch_PrmPrmIntersection_T3Bits(const IntPatch_PrmPrmIntersection_T3Bits&)            = delete;
  IntPatch_PrmPrmIntersection_T3Bits& operator=(const IntPatch_PrmPrmIntersection_T3Bits&) = delete;

  ~IntPatch_PrmPrmIntersection_T3Bits() { Destroy(); }

  //! Frees the words; a second call does nothing.
  Standard_EXPORT void Destroy();

  //! Does nothing.
  void ResetAnd() noexcept {}

  //! The lowest bit, in the words from that of ind on, set in both sets:
  //! cleared in both, its number in ind and 1; 0 with ind unchanged when
  //! there is none.
  Standard_EXPORT Standard_Integer And(IntPatch_PrmPrmIntersection_T3Bits& Oth, Standard_Integer& ind);

  void SetBit(const Standard_Integer t) noexcept { p[t >> 5] |= (std::uint32_t(1) << (t & 31)); }
  void ClearBit(const Standard_Integer t) noexcept { p[t >> 5] &= ~(std::uint32_t(1) << (t & 31)); }
  Standard_Integer TestBit(const Standard_Integer t) const noexcept
  {
    return (p[t >> 5] & (std::uint32_t(1) << (t & 31))) != 0 ? 1 : 0;
  }

private:
  std::uint32_t*   p;
  Standard_Integer Isize;
};

#endif
