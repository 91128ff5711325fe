/*
 * Samples a 2D arc into a polygon, narrowing the range towards the place where the other box lies.
 * Points, parameters, box and error are overwritten in each pass, so in the end they all describe
 * the last one. SetOffset changes only the box and the stored offsets, which Point adds on
 * reading.
 */
#include <IntPatch_PolyArc.hxx>

#include <Standard_ConstructionError.hxx>

namespace
{
// Narrowings of one construction beyond which the range cannot shrink any
// more in doubles: each one keeps less than (N / 2) / (N - 1) of it.
constexpr Standard_Integer THE_MAX_NARROWINGS = 1100;
} // namespace

IntPatch_PolyArc::IntPatch_PolyArc(const Handle(Adaptor2d_HCurve2d)& theArc, const Standard_Integer theNbSample,
                                   const Standard_Real theFirst, const Standard_Real theLast,
                                   const Bnd_Box2d& theOtherBox)
    : IntPatch_Polygo(0.0),
      myPoints(1, Max(1, theNbSample)),
      myParams(1, Max(1, theNbSample)),
      myOffsetX(0.0),
      myOffsetY(0.0),
      myClosed(Standard_False)
{
  // The arrays are already built here, with at least one element each, so that a sample count
  // below one still reaches this check.
  if (theFirst == RealFirst() || theLast == RealLast() || theNbSample <= 1)
    Standard_ConstructionError::Raise("");

  const Adaptor2d_Curve2d& aC = theArc->Curve2d();
  const Standard_Integer   N  = theNbSample;
  Standard_Real            Xmin, Ymin, Xmax, Ymax;
  theOtherBox.Get(Xmin, Ymin, Xmax, Ymax);
  Standard_Real       aDiag  = 0.8 * ((Xmax - Xmin) + (Ymax - Ymin));
  // The square of seven radii: for a 3 by 2 box the radius is 4, and a segment counts as long
  // above 28.
  Standard_Real       aDiag2 = 49.0 * aDiag * aDiag;
  const Standard_Real XM = (Xmax + Xmin) * 0.5, YM = (Ymax + Ymin) * 0.5;

  Standard_Real    a = theFirst, b = theLast;
  // While lo > hi, no segment has been marked.
  Standard_Integer lo = N + 1, hi = 0, aPass = 0, aNarrowings = 0;
  do
  {
    ++aPass;
    const Standard_Real aStep = (b - a) / (N - 1);
    myParams(1)               = a;
    myPoints(1)               = aC.Value(a);
    myBox.SetVoid();
    myBox.Add(myPoints(1));
    myError = 0.0;
    for (Standard_Integer i = 2; i <= N; ++i)
    {
      const Standard_Real aPar = a + (i - 1) * aStep;
      myParams(i)              = aPar;
      const gp_Pnt2d  Q        = aC.Value(aPar);
      const gp_Pnt2d& P        = myPoints(i - 1);
      myPoints(i)              = Q;
      const gp_Pnt2d  M(0.5 * (P.X() + Q.X()), 0.5 * (P.Y() + Q.Y()));
      Standard_Boolean isOfInterest = aDiag > Abs(XM - M.X()) + Abs(YM - M.Y());
      if (!isOfInterest && P.SquareDistance(Q) > aDiag2)
        isOfInterest = !(Xmin > Max(P.X(), Q.X()) || Min(P.X(), Q.X()) > Xmax || Ymin > Max(P.Y(), Q.Y())
                         || Min(P.Y(), Q.Y()) > Ymax);
      if (isOfInterest)
      {
        // Segment i runs from sample i - 1 to sample i. With N = 20 and only i = 6 marked, lo is 4
        // and hi is 7; their difference 3 is below 10, so the range shrinks to those samples.
        if (lo > i)
          lo = Max(i - 2, 1);
        if (hi < i)
          hi = Min(i + 1, N);
      }
      myBox.Add(Q);
      const Standard_Real aDev = aC.Value(aPar - 0.5 * aStep).Distance(M);
      if (aDev > myError)
        myError = aDev;
    }

    if (lo > hi)
    {
      aDiag *= 2.0;
      aDiag2 = 49.0 * aDiag * aDiag;
    }
    else if (hi - lo < N / 2 && aNarrowings < THE_MAX_NARROWINGS)
    {
      ++aNarrowings;
      // Emptying lo and hi below forces another pass, which samples the new range. With aPass at
      // 10 that pass is the last, unless it narrows the range again.
      aPass = 10;
      a     = myParams(lo);
      b     = myParams(hi);
      lo    = N + 1;
      hi    = 0;
    }
  } while (lo > hi && aPass <= 10);

  myError *= 1.2;
  if (myError < 1e-8)
    myError = 1e-8;
  myBox.Enlarge(myError);

  // A narrowed polygon covers a piece of the arc only, which does not close.
  myClosed = aNarrowings == 0 && aC.Value(theFirst).Distance(aC.Value(theLast)) <= 1e-7;
}

void IntPatch_PolyArc::SetOffset(const Standard_Real theOffsetX, const Standard_Real theOffsetY)
{
  Standard_Real Xmin, Ymin, Xmax, Ymax;
  myBox.Get(Xmin, Ymin, Xmax, Ymax);
  const Standard_Real aGap = myBox.GetGap();
  myBox.SetVoid();
  // Needs the old offsets, so it must come before they are overwritten. The gap was saved because
  // SetVoid clears it.
  myBox.Update(Xmin - myOffsetX, Ymin - myOffsetY, Xmax - myOffsetX, Ymax - myOffsetY);
  myOffsetX = theOffsetX;
  myOffsetY = theOffsetY;
  myBox.Update(Xmin + myOffsetX, Ymin + myOffsetY, Xmax + myOffsetX, Ymax + myOffsetY);
  myBox.SetGap(aGap);
}
