/*
 * Supplies the behaviour that concrete location laws share. The evaluations it cannot answer throw
 * until a law overrides them, and the number of 2D curves is derived from the virtual restriction
 * and trace queries, so it follows what the derived law declares. Helpers for derived laws compare
 * a matrix with the identity and merge the continuity bounds of a path with those of its frame
 * law.
 */
#include <GeomFill_LocationLaw.hxx>

#include <GeomFill_TrihedronLaw.hxx>
#include <GeomLib.hxx>
#include <Precision.hxx>
#include <Standard_NotImplemented.hxx>

#include <cmath>

IMPLEMENT_STANDARD_RTTI(GeomFill_LocationLaw, MMgt_TShared)

Standard_Boolean GeomFill_LocationLaw::D1(const Standard_Real, gp_Mat&, gp_Vec&, gp_Mat&, gp_Vec&,
                                          TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&)
{
  throw Standard_NotImplemented("GeomFill_LocationLaw::D1");
}

Standard_Boolean GeomFill_LocationLaw::D2(const Standard_Real, gp_Mat&, gp_Vec&, gp_Mat&, gp_Vec&, gp_Mat&, gp_Vec&,
                                          TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&, TColgp_Array1OfVec2d&)
{
  throw Standard_NotImplemented("GeomFill_LocationLaw::D2");
}

Standard_Integer GeomFill_LocationLaw::Nb2dCurves() const
{
  Standard_Integer aNb = TraceNumber();
  if (HasFirstRestriction())
    ++aNb;
  if (HasLastRestriction())
    ++aNb;
  return aNb;
}

void GeomFill_LocationLaw::Resolution(const Standard_Integer, const Standard_Real, Standard_Real&,
                                      Standard_Real&) const
{
  throw Standard_NotImplemented("GeomFill_LocationLaw::Resolution");
}

void GeomFill_LocationLaw::Rotation(gp_Pnt&) const
{
  throw Standard_NotImplemented("GeomFill_SectionLaw::Rotation");
}

Standard_Boolean GeomFill_LocationLaw::differsFromIdentity(const gp_Mat& theMatrix)
{
  for (Standard_Integer i = 1; i <= 3; ++i)
    for (Standard_Integer j = 1; j <= 3; ++j)
      if (std::abs((i == j ? 1.0 : 0.0) - theMatrix.Value(i, j)) > 1.0e-14)
        return Standard_True;
  return Standard_False;
}

void GeomFill_LocationLaw::fusedIntervals(const Adaptor3d_HCurve& thePath, const GeomFill_TrihedronLaw& theLaw,
                                          const GeomAbs_Shape S, TColStd_SequenceOfReal& theBounds)
{
  const Standard_Real aTol   = 0.99 * Precision::PConfusion();
  const Standard_Real aFirst = thePath.FirstParameter();
  const Standard_Real aLast  = thePath.LastParameter();

  const Standard_Integer aNbPath = thePath.NbIntervals(S);
  const Standard_Integer aNbLaw  = theLaw.NbIntervals(S);
  TColStd_Array1OfReal   aLawBounds(1, aNbLaw + 1);
  theLaw.Intervals(aLawBounds, S);
  TColStd_Array1OfReal aClipped(1, aNbLaw + 2);
  Standard_Integer     aNbClipped = 0;
  aClipped(++aNbClipped)          = aFirst;
  // The comparison is strict by aTol, so a law bound lying on an end of the path is not entered
  // twice. On a path [0, 10], law bounds 0, 4, 10 give 0, 4, 10, and infinite bounds give 0, 10.
  for (Standard_Integer i = 1; i <= aNbLaw + 1; ++i)
    if (aLawBounds(i) > aFirst + aTol && aLawBounds(i) < aLast - aTol)
      aClipped(++aNbClipped) = aLawBounds(i);
  aClipped(++aNbClipped) = aLast;
  // Wraps the filled part of aClipped without copying it, so aClipped must outlive aLaw.
  const TColStd_Array1OfReal aLaw(aClipped(1), 1, aNbClipped);

  theBounds.Clear();
  // A path of one interval has no inner bound to add, and the clipped list already carries the
  // path's ends.
  if (aNbPath == 1)
  {
    for (Standard_Integer i = 1; i <= aNbClipped; ++i)
      theBounds.Append(aLaw(i));
    return;
  }
  TColStd_Array1OfReal aPathBounds(1, aNbPath + 1);
  thePath.Intervals(aPathBounds, S);
  // Two entries are just the ends of the path: the frame law splits nothing inside.
  if (aNbClipped == 2)
  {
    for (Standard_Integer i = 1; i <= aNbPath + 1; ++i)
      theBounds.Append(aPathBounds(i));
    return;
  }
  GeomLib::FuseIntervals(aPathBounds, aLaw, theBounds, aTol);
}
