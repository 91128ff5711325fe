/*
 * Cuts the 3D curve at the box crossings, intersects every stretch between neighbouring cuts with
 * every given range, and appends what passes the box tests to three parallel sequences.
 */
#include <GeomInt_IntSS_RLineArcs.hxx>

#include <GeomInt_IntSS.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <vector>

void GeomInt_IntSS_RLineArcs::Perform(const Handle(Geom_Curve)& theC3d, const Handle(Geom2d_Curve)& theC2d1,
                                      const Handle(Geom2d_Curve)& theC2d2, const Bnd_Box2d& theBox1,
                                      const Bnd_Box2d& theBox2, const TColStd_SequenceOfReal& theRanges,
                                      const Standard_Boolean theS1, const Standard_Boolean theS2,
                                      TColGeom_SequenceOfCurve& theLines, TColGeom2d_SequenceOfCurve& theLinesS1,
                                      TColGeom2d_SequenceOfCurve& theLinesS2)
{
  const Standard_Real aF = theC3d->FirstParameter(), aL = theC3d->LastParameter();
  NCollection_Vector<Standard_Real> aParams;
  aParams.Append(aF);
  aParams.Append(aL);
  GeomInt_IntSS::TrimILineOnSurfBoundaries(theC2d1, theC2d2, theBox1, theBox2, aParams);

  // A crossing outside the 3D curve's range (an end of the whole arc, say)
  // does not cut it.
  std::vector<Standard_Real> aCuts;
  // The slack admits a crossing just past an end, and the clamp then moves it onto that end, so no
  // arc exceeds the curve's range.
  for (const Standard_Real aP : aParams)
    if (aP >= aF - Precision::PConfusion() && aP <= aL + Precision::PConfusion())
      aCuts.push_back(std::min(std::max(aP, aF), aL));

  for (size_t i = 0; i + 1 < aCuts.size(); ++i)
  {
    for (Standard_Integer j = 1; j + 1 <= theRanges.Length(); j += 2)
    {
      // With cuts 0, 3, 10 and the range 2..5, the arcs are 2..3 and 3..5. Disjoint, empty or
      // repeated stretches give a length within the confusion and are dropped below.
      const Standard_Real aA = std::max(aCuts[i], theRanges.Value(j));
      const Standard_Real aB = std::min(aCuts[i + 1], theRanges.Value(j + 1));
      if (aB - aA <= Precision::PConfusion())
        continue;
      const Standard_Real  aM = 0.5 * (aA + aB);
      Handle(Geom2d_Curve) aT1, aT2;
      if (!theC2d1.IsNull())
      {
        // One point can stand for the arc because the cuts lie at the box crossings. A null curve
        // on a surface skips that surface's test.
        if (theBox1.IsOut(theC2d1->Value(aM)))
          continue;
        if (theS1)
          aT1 = new Geom2d_TrimmedCurve(theC2d1, aA, aB, Standard_True, Standard_True);
      }
      if (!theC2d2.IsNull())
      {
        if (theBox2.IsOut(theC2d2->Value(aM)))
          continue;
        if (theS2)
          aT2 = new Geom2d_TrimmedCurve(theC2d2, aA, aB, Standard_True, Standard_True);
      }
      // Appending starts after both box tests, and null handles are appended too, so equal indices
      // in the three sequences mean the same arc.
      theLines.Append(new Geom_TrimmedCurve(theC3d, aA, aB, Standard_True, Standard_True));
      theLinesS1.Append(aT1);
      theLinesS2.Append(aT2);
    }
  }
}
