// A start point of the implicit walking on the boundary of a parametric
// surface's domain: the 3D point, its (U, V) pairs (several when it lies on
// several arcs), the tangent direction of the line there and two flags.
//
// Copies share the (U, V) sequence: a pair added to one is seen by the
// other; SetValue gives the point a sequence of its own.  A default point has
// no sequence: AddUV, Value2d, Multiplicity and Parameters then raise
// Standard_NullObject.  Direction3d raises StdFail_UndefinedDerivative while
// the tangent flag is set.
#ifndef IntSurf_PathPoint_HeaderFile
#define IntSurf_PathPoint_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColgp_HSequenceOfXY.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class IntSurf_PathPoint
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntSurf_PathPoint();

  Standard_EXPORT IntSurf_PathPoint(const gp_Pnt& P, const Standard_Real U, const Standard_Real V);

  // A new sequence holding only (U, V); flags and directions unchanged.
  Standard_EXPORT void SetValue(const gp_Pnt& P, const Standard_Real U, const Standard_Real V);

  Standard_EXPORT void AddUV(const Standard_Real U, const Standard_Real V);

  void SetDirections(const gp_Vec& V, const gp_Dir2d& D) noexcept
  {
    istgt = Standard_False;
    vectg = V;
    dirtg = D;
  }

  void SetTangency(const Standard_Boolean Tang) noexcept { istgt = Tang; }
  void SetPassing(const Standard_Boolean Pass) noexcept { ispass = Pass; }

  const gp_Pnt& Value() const noexcept { return pt; }

  // The first (U, V) pair.
  Standard_EXPORT void Value2d(Standard_Real& U, Standard_Real& V) const;

  Standard_Boolean IsPassingPnt() const noexcept { return ispass; }
  Standard_Boolean IsPassing() const noexcept { return ispass; }
  Standard_Boolean IsTangent() const noexcept { return istgt; }

  Standard_EXPORT const gp_Vec& Direction3d() const;

  const gp_Dir2d& Direction2d() const { return dirtg; }

  // Number of pairs minus 1.
  Standard_EXPORT Standard_Integer Multiplicity() const;

  // Pair number Index + 1, Index in 0..Multiplicity.
  Standard_EXPORT void Parameters(const Standard_Integer Index, Standard_Real& U, Standard_Real& V) const;

private:
  const TColgp_HSequenceOfXY& pairs() const;

  gp_Pnt                       pt;
  Standard_Boolean             ispass;
  Standard_Boolean             istgt;
  gp_Vec                       vectg;
  gp_Dir2d                     dirtg;
  Handle(TColgp_HSequenceOfXY) sequv;
};

#endif
