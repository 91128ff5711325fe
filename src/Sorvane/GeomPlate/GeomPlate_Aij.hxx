// A plane through the origin spanned by two normals of a set (numbered from
// 1), with its unit normal oriented so that the set lies on its
// non-negative side.
#ifndef GeomPlate_Aij_HeaderFile
#define GeomPlate_Aij_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <gp_Vec.hxx>

class GeomPlate_Aij
{
public:
  DEFINE_STANDARD_ALLOC

  //! A null plane normal; the indices are not set.
  GeomPlate_Aij() noexcept : firstIndex(0), secondIndex(0) {}

  GeomPlate_Aij(const Standard_Integer anInd1, const Standard_Integer anInd2, const gp_Vec& aVec) noexcept
      : firstIndex(anInd1), secondIndex(anInd2), planeNormal(aVec)
  {
  }

  Standard_Integer firstIndex;
  Standard_Integer secondIndex;
  gp_Vec           planeNormal;
};

#endif
