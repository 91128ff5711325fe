/*
 * Looks for pairs of points, one on each surface, where the distance is extremal, by a coarse scan
 * of all sample pairs followed by two bounded root searches. Initialize stores the second surface
 * with its box and fills its samples; Perform fills those of the first surface, picks the closest
 * and farthest pairs and starts the solver from each. Solutions gather in myFunc, and the
 * accessors read them from there once myIsDone is set. Initialize must run before Perform, which
 * uses its sample counts for both surfaces.
 */
#include <Extrema_GenExtSS.hxx>

#include <Adaptor3d_Surface.hxx>
#include <Extrema_ResultChecks.hxx>
#include <StdFail_NotDone.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <cfloat>

namespace
{
// First sample and step of n samples on [theMin, theMax]: the samples stop
// short of both ends by 1/200 of the width divided by n.
inline void sampling(const Standard_Real theMin, const Standard_Real theMax, const Standard_Integer theNb,
                     Standard_Real& theFirst, Standard_Real& theStep)
{
  // With theMin = 0, theMax = 10 and theNb = 10, anEps is 0.01, theStep is 9.99 / 9 = 1.11 and
  // theFirst is 0.005, so the tenth sample falls at 0.005 + 9 * 1.11 = 9.995. The step divides by
  // theNb - 1, hence the need for at least two samples.
  const Standard_Real aWidth = theMax - theMin;
  const Standard_Real anEps  = aWidth / theNb / 100.0;
  theStep                    = (aWidth - anEps) / (theNb - 1);
  theFirst                   = theMin + anEps / 2.0;
}

// Stores the point of sample (i, j) at those same indices, counted from 1. Perform later turns
// such indices back into parameters, so the index order and the spacing used here must stay in
// step with it.
void fillSamples(const Adaptor3d_Surface& theS, const Standard_Real theUMin, const Standard_Real theUMax,
                 const Standard_Real theVMin, const Standard_Real theVMax, const Standard_Integer theNbU,
                 const Standard_Integer theNbV, TColgp_HArray2OfPnt& theSamples)
{
  Standard_Real aU0, aDU, aV0, aDV;
  sampling(theUMin, theUMax, theNbU, aU0, aDU);
  sampling(theVMin, theVMax, theNbV, aV0, aDV);
  Standard_Real aU = aU0;
  for (Standard_Integer i = 1; i <= theNbU; ++i, aU += aDU)
  {
    Standard_Real aV = aV0;
    for (Standard_Integer j = 1; j <= theNbV; ++j, aV += aDV)
      theS.D0(aU, aV, theSamples.ChangeValue(i, j));
  }
}

} // namespace

Extrema_GenExtSS::Extrema_GenExtSS()
    : myIsDone(Standard_False),
      myU1Min(0.0),
      myU1Max(0.0),
      myV1Min(0.0),
      myV1Max(0.0),
      myU2Min(0.0),
      myU2Max(0.0),
      myV2Min(0.0),
      myV2Max(0.0),
      mySamplesU(0),
      mySamplesV(0),
      myTol1(0.0),
      myTol2(0.0),
      mySurface2(nullptr)
{
}

Extrema_GenExtSS::Extrema_GenExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                   const Standard_Integer NbU, const Standard_Integer NbV,
                                   const Standard_Real Tol1, const Standard_Real Tol2)
    : Extrema_GenExtSS()
{
  // Initialize goes first: Perform needs the stored surface, the sample counts and the arrays it
  // allocates.
  Initialize(S2, NbU, NbV, Tol2);
  Perform(S1, Tol1);
}

Extrema_GenExtSS::Extrema_GenExtSS(const Adaptor3d_Surface& S1, const Adaptor3d_Surface& S2,
                                   const Standard_Integer NbU, const Standard_Integer NbV,
                                   const Standard_Real U1min, const Standard_Real U1sup,
                                   const Standard_Real V1min, const Standard_Real V1sup,
                                   const Standard_Real U2min, const Standard_Real U2sup,
                                   const Standard_Real V2min, const Standard_Real V2sup,
                                   const Standard_Real Tol1, const Standard_Real Tol2)
    : Extrema_GenExtSS()
{
  Initialize(S2, NbU, NbV, U2min, U2sup, V2min, V2sup, Tol2);
  Perform(S1, U1min, U1sup, V1min, V1sup, Tol1);
}

void Extrema_GenExtSS::Initialize(const Adaptor3d_Surface& S2, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real Tol2)
{
  // The samples spread over whatever range the surface reports, so a very long range leaves them
  // far apart; passing a smaller box brings them closer together.
  Initialize(S2, NbU, NbV, S2.FirstUParameter(), S2.LastUParameter(), S2.FirstVParameter(),
             S2.LastVParameter(), Tol2);
}

void Extrema_GenExtSS::Initialize(const Adaptor3d_Surface& S2, const Standard_Integer NbU,
                                  const Standard_Integer NbV, const Standard_Real U2min,
                                  const Standard_Real U2sup, const Standard_Real V2min,
                                  const Standard_Real V2sup, const Standard_Real Tol2)
{
  // Results found against the previous second surface become unreadable until the next Perform.
  myIsDone   = Standard_False;
  mySurface2 = &S2;
  mySamplesU = NbU;
  mySamplesV = NbV;
  myU2Min    = U2min;
  myU2Max    = U2sup;
  myV2Min    = V2min;
  myV2Max    = V2sup;
  myTol2     = Tol2;
  // Fresh arrays, framed by an unused row and column at each end: a copy of
  // this object may still share the previous ones.
  mySamples1 = new TColgp_HArray2OfPnt(0, NbU + 1, 0, NbV + 1);
  mySamples2 = new TColgp_HArray2OfPnt(0, NbU + 1, 0, NbV + 1);
  fillSamples(S2, U2min, U2sup, V2min, V2sup, NbU, NbV, *mySamples2);
}

void Extrema_GenExtSS::Perform(const Adaptor3d_Surface& S1, const Standard_Real Tol1)
{
  Perform(S1, S1.FirstUParameter(), S1.LastUParameter(), S1.FirstVParameter(), S1.LastVParameter(), Tol1);
}

void Extrema_GenExtSS::Perform(const Adaptor3d_Surface& S1, const Standard_Real U1min,
                               const Standard_Real U1sup, const Standard_Real V1min,
                               const Standard_Real V1sup, const Standard_Real Tol1)
{
  // Cleared before anything can raise, so a Perform that is cut short leaves the object not done
  // instead of exposing older results.
  myIsDone = Standard_False;
  if (mySurface2 == nullptr)
    StdFail_NotDone::Raise("");

  myFunc.Initialize(S1, *mySurface2);
  myU1Min = U1min;
  myU1Max = U1sup;
  myV1Min = V1min;
  myV1Max = V1sup;
  myTol1  = Tol1;
  // Refills the array allocated by Initialize, which fits because both grids use the same counts.
  fillSamples(S1, U1min, U1sup, V1min, V1sup, mySamplesU, mySamplesV, *mySamples1);

  math_Vector aTol(1, 4), anInf(1, 4), aSup(1, 4), aStart(1, 4);
  // The four unknowns are ordered u1, v1, u2, v2 in the tolerances, bounds, start and sample
  // indices alike; a change of order in one place would mix up the surfaces.
  aTol(1)  = Tol1;
  aTol(2)  = Tol1;
  aTol(3)  = myTol2;
  aTol(4)  = myTol2;
  anInf(1) = U1min;
  anInf(2) = V1min;
  anInf(3) = myU2Min;
  anInf(4) = myV2Min;
  aSup(1)  = U1sup;
  aSup(2)  = V1sup;
  aSup(3)  = myU2Max;
  aSup(4)  = myV2Max;

  // Closest and farthest pair of samples, the first in loop order on ties.
  Standard_Real    aDistMin = DBL_MAX, aDistMax = 0.0;
  // Index 1 is a real sample, so the farthest start stays usable even when every distance is 0 and
  // the test against aDistMax never succeeds.
  Standard_Integer aMin[4] = {1, 1, 1, 1}, aMax[4] = {1, 1, 1, 1};
  const TColgp_Array2OfPnt& aSamp1 = mySamples1->Array2();
  const TColgp_Array2OfPnt& aSamp2 = mySamples2->Array2();
  // The cost is the square of the grid size: 10 x 10 samples give 10,000 distances, 20 x 20 give
  // 160,000.
  for (Standard_Integer i = 1; i <= mySamplesU; ++i)
  {
    for (Standard_Integer j = 1; j <= mySamplesV; ++j)
    {
      const gp_Pnt& aP1 = aSamp1.Value(i, j);
      for (Standard_Integer k = 1; k <= mySamplesU; ++k)
      {
        for (Standard_Integer l = 1; l <= mySamplesV; ++l)
        {
          const Standard_Real aDist = aP1.SquareDistance(aSamp2.Value(k, l));
          if (aDist < aDistMin)
          {
            aDistMin = aDist;
            aMin[0] = i, aMin[1] = j, aMin[2] = k, aMin[3] = l;
          }
          // A separate test, not an else: the first pair visited normally sets both records, and
          // it remains the farthest if all later pairs are closer.
          if (aDist > aDistMax)
          {
            aDistMax = aDist;
            aMax[0] = i, aMax[1] = j, aMax[2] = k, aMax[3] = l;
          }
        }
      }
    }
  }

  Standard_Real aU10, aDU1, aV10, aDV1, aU20, aDU2, aV20, aDV2;
  sampling(U1min, U1sup, mySamplesU, aU10, aDU1);
  sampling(V1min, V1sup, mySamplesV, aV10, aDV1);
  sampling(myU2Min, myU2Max, mySamplesU, aU20, aDU2);
  sampling(myV2Min, myV2Max, mySamplesV, aV20, aDV2);

  math_FunctionSetRoot aSolver(myFunc, aTol, 100);
  const Standard_Integer* aStarts[2] = {aMin, aMax};
  for (const Standard_Integer* anIdx : aStarts)
  {
    // Index 1 maps to the first sample; with a first sample of 0.005 and a step of 1.11, index 4
    // gives 3.335. fillSamples adds the step repeatedly, so the two values may differ by rounding.
    aStart(1) = aU10 + (anIdx[0] - 1) * aDU1;
    aStart(2) = aV10 + (anIdx[1] - 1) * aDV1;
    aStart(3) = aU20 + (anIdx[2] - 1) * aDU2;
    aStart(4) = aV20 + (anIdx[3] - 1) * aDV2;
    // The solver's own status is not tested: solutions are read from myFunc, so a run that finds
    // nothing does not discard what the other one found.
    aSolver.Perform(myFunc, aStart, anInf, aSup, Standard_False);
  }

  // Done means that both runs were made, not that a pair was found; NbExt may still be 0.
  myIsDone = Standard_True;
}

Standard_Integer Extrema_GenExtSS::NbExt() const
{
  Extrema_ResultChecks::Done(myIsDone);
  return myFunc.NbExt();
}

Standard_Real Extrema_GenExtSS::SquareDistance(const Standard_Integer N) const
{
  Extrema_ResultChecks::Done(myIsDone);
  return myFunc.SquareDistance(N);
}

const Extrema_POnSurf& Extrema_GenExtSS::PointOnS1(const Standard_Integer N) const
{
  Extrema_ResultChecks::Done(myIsDone);
  return myFunc.PointOnS1(N);
}

const Extrema_POnSurf& Extrema_GenExtSS::PointOnS2(const Standard_Integer N) const
{
  Extrema_ResultChecks::Done(myIsDone);
  return myFunc.PointOnS2(N);
}

Adaptor3d_Surface* Extrema_GenExtSS::Bidon() const
{
  return nullptr;
}
