/*
 * Manages the parameter pairs of a boundary start point, held in a sequence behind a handle.
 * Readers and AddUV go through one null check, so a point that was never given a position raises.
 */
#include <IntSurf_PathPoint.hxx>

#include <StdFail_UndefinedDerivative.hxx>
#include <Standard_NullObject.hxx>

// Starts flagged as tangent, so Direction3d raises until SetDirections or SetTangency clears the
// flag.
IntSurf_PathPoint::IntSurf_PathPoint()
    : pt(0.0, 0.0, 0.0), ispass(Standard_True), istgt(Standard_True), vectg(0.0, 0.0, 0.0), dirtg(1.0, 0.0)
{
}

IntSurf_PathPoint::IntSurf_PathPoint(const gp_Pnt& P, const Standard_Real U, const Standard_Real V)
    : IntSurf_PathPoint()
{
  SetValue(P, U, V);
}

void IntSurf_PathPoint::SetValue(const gp_Pnt& P, const Standard_Real U, const Standard_Real V)
{
  pt    = P;
  // Allocates rather than clears, since copies of this point may still share the old sequence.
  sequv = new TColgp_HSequenceOfXY();
  sequv->Append(gp_XY(U, V));
}

const TColgp_HSequenceOfXY& IntSurf_PathPoint::pairs() const
{
  if (sequv.IsNull())
    Standard_NullObject::Raise("IntSurf_PathPoint: no parameters");
  return *sequv;
}

void IntSurf_PathPoint::AddUV(const Standard_Real U, const Standard_Real V)
{
  // Called only for its null check; the returned reference is const and cannot be appended to.
  pairs();
  sequv->Append(gp_XY(U, V));
}

void IntSurf_PathPoint::Value2d(Standard_Real& U, Standard_Real& V) const
{
  const gp_XY& aUV = pairs().Value(1);
  U                = aUV.X();
  V                = aUV.Y();
}

const gp_Vec& IntSurf_PathPoint::Direction3d() const
{
  if (istgt)
    StdFail_UndefinedDerivative::Raise("");
  return vectg;
}

Standard_Integer IntSurf_PathPoint::Multiplicity() const
{
  return pairs().Length() - 1;
}

void IntSurf_PathPoint::Parameters(const Standard_Integer Index, Standard_Real& U, Standard_Real& V) const
{
  // The sequence counts from 1, so Index 0 gives the same pair as Value2d.
  const gp_XY& aUV = pairs().Value(Index + 1);
  U                = aUV.X();
  V                = aUV.Y();
}
