/*
 * Samples a curve at construction into points, an overall box, a deflection estimate and boxes
 * over runs of segments. Each constructor fixes the point count and the end parameters before an
 * Init evaluates the points. The deflection is computed next and the run boxes last, because they
 * are enlarged by it. Afterwards only stored data is read, and a place on a segment is turned into
 * a curve parameter by linear interpolation.
 */
#include <IntCurveSurface_ThePolygonOfHInter.hxx>

#include <algorithm>

#include <gp.hxx>

IntCurveSurface_ThePolygonOfHInter::IntCurveSurface_ThePolygonOfHInter(const Handle(Adaptor3d_HCurve)& C,
                                                                       const Standard_Integer          theCount)
    : TheDeflection(0.0),
      NbPntIn(Max(theCount, 5)),
      ThePnts(1, Max(theCount, 5)),
      Binf(C->FirstParameter()),
      Bsup(C->LastParameter())
{
  Init(C);
}

IntCurveSurface_ThePolygonOfHInter::IntCurveSurface_ThePolygonOfHInter(const Handle(Adaptor3d_HCurve)& C,
                                                                       const Standard_Real             theU1,
                                                                       const Standard_Real             theU2,
                                                                       const Standard_Integer          theCount)
    : TheDeflection(0.0), NbPntIn(Max(theCount, 5)), ThePnts(1, Max(theCount, 5)), Binf(theU1), Bsup(theU2)
{
  Init(C);
}

IntCurveSurface_ThePolygonOfHInter::IntCurveSurface_ThePolygonOfHInter(const Handle(Adaptor3d_HCurve)& C,
                                                                       const TColStd_Array1OfReal&     theUParams)
    : TheDeflection(0.0),
      NbPntIn(theUParams.Length()),
      ThePnts(1, Max(theUParams.Length(), 1)),
      Binf(theUParams(theUParams.Lower())),
      Bsup(theUParams(theUParams.Upper()))
{
  Init(C, theUParams);
}

void IntCurveSurface_ThePolygonOfHInter::Init(const Handle(Adaptor3d_HCurve)& C)
{
  const Standard_Real du = (Bsup - Binf) / (NbPntIn - 1);
  Standard_Real       u  = Binf;
  for (Standard_Integer i = 1; i <= NbPntIn; ++i, u += du)
  {
    C->D0(u, ThePnts(i));
    TheBnd.Add(ThePnts(i));
  }
  computeDeflection(C);
  computeRuns();
}

void IntCurveSurface_ThePolygonOfHInter::Init(const Handle(Adaptor3d_HCurve)& C,
                                              const TColStd_Array1OfReal&     theUParams)
{
  // A non-null myParams marks the polygon as sampled at given parameters, so it must be set before
  // computeDeflection picks its middle parameters.
  myParams = new TColStd_HArray1OfReal(1, NbPntIn);
  for (Standard_Integer i = 1; i <= NbPntIn; ++i)
  {
    const Standard_Real u = theUParams(theUParams.Lower() + i - 1);
    myParams->SetValue(i, u);
    C->D0(u, ThePnts(i));
    TheBnd.Add(ThePnts(i));
  }
  computeDeflection(C);
  computeRuns();
}

void IntCurveSurface_ThePolygonOfHInter::computeDeflection(const Handle(Adaptor3d_HCurve)& C)
{
  TheDeflection = 0.0;
  // Only a polygon at given parameters can be this small, as the uniform ones have at least 5
  // points.
  if (NbPntIn <= 3)
  {
    TheBnd.Enlarge(1e-10);
    return;
  }
  const Standard_Real du = (Bsup - Binf) / (NbPntIn - 1);
  for (Standard_Integer i = 1; i < NbPntIn; ++i)
  {
    const gp_XYZ& aA     = ThePnts(i).XYZ();
    const gp_XYZ  aChord = ThePnts(i + 1).XYZ() - aA;
    const Standard_Real aLength = aChord.Modulus();
    // A null chord gives no line to measure from and would make the division below divide by zero.
    if (aLength <= gp::Resolution())
      continue;
    const Standard_Real aMid = myParams.IsNull() ? Binf + du / 2.0 + (i - 1) * du
                                                  : 0.5 * (myParams->Value(i) + myParams->Value(i + 1));
    gp_Pnt aM;
    C->D0(aMid, aM);
    // Distance to the chord's line, as parallelogram area over base: for a chord (2, 0, 0) from
    // the origin and a curve point (1, 0.5, 0), 1 / 2 = 0.5.
    const Standard_Real aDist = (aM.XYZ() - aA).Crossed(aChord).Modulus() / aLength;
    if (aDist > TheDeflection)
      TheDeflection = aDist;
  }
  TheBnd.Enlarge(1.5 * TheDeflection);
}

void IntCurveSurface_ThePolygonOfHInter::computeRuns()
{
  const Standard_Integer aNbSeg = std::max(NbPntIn - 1, 0);
  // Rounded up so that a last, partial run gets its box: 20 segments make (20 + 15) / 16 = 2 runs,
  // segment 16 falling in the first and 17 in the second.
  myRunBoxes.assign(size_t((aNbSeg + THE_RUN - 1) / THE_RUN), Bnd_Box());
  for (Standard_Integer i = 1; i <= aNbSeg; ++i)
  {
    Bnd_Box& aBox = myRunBoxes[size_t((i - 1) / THE_RUN)];
    aBox.Add(ThePnts(i));
    aBox.Add(ThePnts(i + 1));
  }
  for (Bnd_Box& aBox : myRunBoxes)
    aBox.Enlarge(TheDeflection);
}

Standard_Real IntCurveSurface_ThePolygonOfHInter::ApproxParamOnCurve(const Standard_Integer theIndex,
                                                                     const Standard_Real    theFraction) const
{
  Standard_Integer anIndex    = theIndex;
  Standard_Real    aFraction  = theFraction;
  // The last point starts no segment, so it becomes the end of the one before; otherwise myParams
  // would be read past its upper bound. With 5 points, (5, 0) becomes (4, 1).
  if (anIndex == NbPntIn && aFraction == 0.0)
  {
    anIndex   = NbPntIn - 1;
    aFraction = 1.0;
  }
  if (myParams.IsNull())
  {
    const Standard_Real du = (Bsup - Binf) / (NbPntIn - 1);
    return Binf + du * (anIndex - 1) + du * aFraction;
  }
  const Standard_Real aP = myParams->Value(anIndex);
  return aP + aFraction * (myParams->Value(anIndex + 1) - aP);
}
