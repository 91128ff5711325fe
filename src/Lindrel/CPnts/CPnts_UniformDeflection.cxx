#include <CPnts_UniformDeflection.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <CPnts_CurveTool.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// A bound on the rounds of the chord control: each one shortens the step
// by at least a factor 1/sqrt(1.1) and the step never falls below the
// resolution, so the loop ends anyway; this only caps its cost.
const Standard_Integer THE_MAX_CORRECTIONS = 64;
} // namespace

CPnts_UniformDeflection::CPnts_UniformDeflection()
    : myDone(Standard_False),
      my3D(Standard_True),
      myCurve(nullptr),
      myFinished(Standard_True),
      myEndPending(Standard_False),
      myResolution(0.0),
      myControl(Standard_False),
      myCurrent(-1),
      myCount(-1),
      myParams{0.0, 0.0, 0.0},
      myMaxStep(0.0),
      myDeflection(0.0),
      myNextParam(0.0),
      myLastParam(0.0),
      myStep(0.0)
{
}

CPnts_UniformDeflection::CPnts_UniformDeflection(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                 const Standard_Real Resolution,
                                                 const Standard_Boolean WithControl)
    : CPnts_UniformDeflection()
{
  Initialize(C, Deflection, Resolution, WithControl);
}

CPnts_UniformDeflection::CPnts_UniformDeflection(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                 const Standard_Real Resolution,
                                                 const Standard_Boolean WithControl)
    : CPnts_UniformDeflection()
{
  Initialize(C, Deflection, Resolution, WithControl);
}

CPnts_UniformDeflection::CPnts_UniformDeflection(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                 const Standard_Real U1, const Standard_Real U2,
                                                 const Standard_Real Resolution,
                                                 const Standard_Boolean WithControl)
    : CPnts_UniformDeflection()
{
  Initialize(C, Deflection, U1, U2, Resolution, WithControl);
}

CPnts_UniformDeflection::CPnts_UniformDeflection(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                 const Standard_Real U1, const Standard_Real U2,
                                                 const Standard_Real Resolution,
                                                 const Standard_Boolean WithControl)
    : CPnts_UniformDeflection()
{
  Initialize(C, Deflection, U1, U2, Resolution, WithControl);
}

void CPnts_UniformDeflection::Initialize(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                         const Standard_Real Resolution, const Standard_Boolean WithControl)
{
  Initialize(C, Deflection, C.FirstParameter(), C.LastParameter(), Resolution, WithControl);
}

void CPnts_UniformDeflection::Initialize(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                         const Standard_Real Resolution, const Standard_Boolean WithControl)
{
  Initialize(C, Deflection, C.FirstParameter(), C.LastParameter(), Resolution, WithControl);
}

void CPnts_UniformDeflection::Initialize(const Adaptor3d_Curve& C, const Standard_Real Deflection,
                                         const Standard_Real U1, const Standard_Real U2,
                                         const Standard_Real Resolution, const Standard_Boolean WithControl)
{
  my3D    = Standard_True;
  myCurve = &C;
  start(Deflection, U1, U2, Resolution, WithControl);
}

void CPnts_UniformDeflection::Initialize(const Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                         const Standard_Real U1, const Standard_Real U2,
                                         const Standard_Real Resolution, const Standard_Boolean WithControl)
{
  my3D    = Standard_False;
  myCurve = &C;
  start(Deflection, U1, U2, Resolution, WithControl);
}

void CPnts_UniformDeflection::start(const Standard_Real Deflection, Standard_Real U1, Standard_Real U2,
                                    const Standard_Real Resolution, const Standard_Boolean WithControl)
{
  if (U1 > U2)
    std::swap(U1, U2);
  myNextParam  = U1;
  myLastParam  = U2;
  myMaxStep    = U2 - U1;
  myStep       = (U2 - U1) / 2.0;
  myFinished   = Standard_False;
  myEndPending = Standard_False;
  myResolution = Resolution;
  myDeflection = Deflection;
  myControl    = WithControl;
  myCurrent    = -1;
  myCount      = -1;
  // Without a positive deflection and resolution no walk ends in a
  // reasonable number of steps: nothing is delivered.
  myDone = Deflection > 0.0 && Resolution > 0.0 && std::isfinite(Deflection) && !std::isnan(U1)
           && !std::isnan(U2);
  if (myDone)
    computeBatch();
  else
    myFinished = Standard_True;
}

void CPnts_UniformDeflection::computeBatch()
{
  if (my3D)
    computeBatch(*static_cast<const Adaptor3d_Curve*>(myCurve));
  else
    computeBatch(*static_cast<const Adaptor2d_Curve2d*>(myCurve));
}

template <class TheCurve>
void CPnts_UniformDeflection::computeBatch(const TheCurve& C)
{
  myCurrent = -1;
  myCount   = -1;
  if (myEndPending)
  {
    myEndPending = Standard_False;
    myCount      = 0;
    myParams[0]  = myLastParam;
    CPnts_CurveTool::D0(C, myLastParam, myPoints[0]);
    return;
  }

  const Standard_Real D = myDeflection;
  while (myCount < 2 && !myFinished)
  {
    ++myCount;
    myParams[myCount] = myNextParam;
    gp_Vec V1, V2;
    CPnts_CurveTool::D2(C, myNextParam, myPoints[myCount], V1, V2);

    // Step from the curvature: a parametric step h makes a chord of
    // sagitta about c h^2 / (8 s), with s = |C'| and c = |C'' x C'|.  The
    // step grows by 1.5 at most from one point to the next, so that a
    // point of no curvature (a straight stretch, an inflection) does not
    // throw the walk far ahead.
    const Standard_Real s     = V1.Magnitude();
    const Standard_Real c     = s < myResolution ? 0.0 : V2.Crossed(V1).Magnitude();
    const Standard_Real aGrow = std::min(myMaxStep, 1.5 * myStep);
    if (c > 0.0)
      myStep = std::min(std::max(std::sqrt(8.0 * D * s / c), myResolution), aGrow);
    else
      myStep = aGrow;

    if (myControl)
    {
      myStep = std::min(myStep, myLastParam - myNextParam);
      controlStep(C, myPoints[myCount]);
    }

    // A step that does not move the parameter (rounded away, or a NaN
    // from the curve) ends the walk, not done.
    if (myStep != 0.0 && !(myNextParam + myStep > myNextParam))
    {
      myDone     = Standard_False;
      myFinished = Standard_True;
      myCount    = -1;
      return;
    }
    myNextParam += myStep;
    myFinished = (myLastParam - myNextParam < myResolution) || myStep == 0.0;
  }

  if (!myFinished)
    return;

  // Close the walk at the last parameter.
  if (myControl && myCount == 1)
  {
    gp_Pnt E;
    CPnts_CurveTool::D0(C, myLastParam, E);
    const gp_Vec        V3(E, myPoints[0]);
    const Standard_Real d = V3.Magnitude();
    if (d < D)
    {
      myParams[1] = myLastParam;
      myPoints[1] = E;
      return;
    }
    // Keep the middle point's share of the span on [Ul, last].
    const Standard_Real Ul = myParams[0];
    const Standard_Real U  = (myLastParam * (myParams[1] - Ul) + Ul * myStep) / (myNextParam - Ul);
    gp_Pnt              P3;
    CPnts_CurveTool::D0(C, U, P3);
    const Standard_Real f = V3.Crossed(gp_Vec(P3, myPoints[0])).Magnitude() / d;
    // The middle point goes only when the single chord left holds both it
    // and the curve's middle within the deflection.
    Standard_Boolean aMerge = f < D && Ul >= myLastParam - myMaxStep;
    if (aMerge)
    {
      gp_Pnt Pm;
      CPnts_CurveTool::D0(C, 0.5 * (Ul + myLastParam), Pm);
      aMerge = V3.Crossed(gp_Vec(Pm, myPoints[0])).Magnitude() / d < D;
    }
    if (aMerge)
    {
      myParams[1] = myLastParam;
      myPoints[1] = E;
    }
    else
    {
      myParams[1] = U;
      myPoints[1] = P3;
      myParams[2] = myLastParam;
      myPoints[2] = E;
      myCount     = 2;
    }
    return;
  }
  if (myCount == 2 && myLastParam - myParams[2] >= myResolution)
  {
    // A full batch keeps its three points; the end follows on its own.
    myEndPending = Standard_True;
    return;
  }
  myCount           = std::min(myCount + 1, 2);
  myParams[myCount] = myLastParam;
  CPnts_CurveTool::D0(C, myLastParam, myPoints[myCount]);
}

template <class TheCurve>
void CPnts_UniformDeflection::controlStep(const TheCurve& C, const gp_Pnt& P0)
{
  // The step is shortened until its chord holds the curve within the
  // deflection, measured at the middle and the quarters of the step (a
  // middle alone lies on the chord of an S-shaped step).  The first round
  // also trims a middle that is merely beyond a fifth of the deflection;
  // later rounds keep a tenth in hand for the curve between the samples.
  const Standard_Real D = myDeflection;
  for (Standard_Integer aRound = 0; aRound < THE_MAX_CORRECTIONS; ++aRound)
  {
    gp_Pnt P1;
    CPnts_CurveTool::D0(C, myNextParam + myStep, P1);
    const gp_Vec        aChord(P0, P1);
    const Standard_Real h = aChord.Magnitude();
    if (h < D)
      return;
    auto aDistance = [&](const Standard_Real theFraction) {
      gp_Pnt P;
      CPnts_CurveTool::D0(C, myNextParam + theFraction * myStep, P);
      return gp_Vec(P0, P).Crossed(aChord).Magnitude() / h;
    };
    Standard_Real f = aDistance(0.5);
    if (aRound > 0 || f <= D / 5.0)
    {
      f = std::max(f, std::max(aDistance(0.25), aDistance(0.75)));
      if (f <= D / 1.1)
        return;
    }
    f                          = std::max(f, 1.1 * D);
    const Standard_Real aShort = std::min(std::max(myStep * std::sqrt(D / f), myResolution), myMaxStep);
    if (!(aShort < myStep))
      return;
    myStep = aShort;
  }
}

Standard_Boolean CPnts_UniformDeflection::More()
{
  if (!myDone)
    return Standard_False;
  if (myCurrent != myCount)
    return myCurrent < myCount;
  if (myFinished && !myEndPending)
    return Standard_False;
  computeBatch();
  return myDone;
}

void CPnts_UniformDeflection::Next()
{
  if (myCurrent >= myCount)
    Standard_OutOfRange::Raise("");
  ++myCurrent;
}

void CPnts_UniformDeflection::checkReadable() const
{
  if (!myDone)
    StdFail_NotDone::Raise("");
  if (myCurrent + 1 > myCount)
    Standard_OutOfRange::Raise("");
}

Standard_Real CPnts_UniformDeflection::Value() const
{
  checkReadable();
  return myParams[myCurrent + 1];
}

gp_Pnt CPnts_UniformDeflection::Point() const
{
  checkReadable();
  return myPoints[myCurrent + 1];
}
