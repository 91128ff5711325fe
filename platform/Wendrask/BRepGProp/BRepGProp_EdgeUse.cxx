#include <BRepGProp_EdgeUse.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <algorithm>
#include <cmath>

// The point of a piece at theT, not developed.
gp_Pnt2d BRepGProp_EdgeUse::Value(const double theT) const
{
  gp_Pnt2d aP;
  gp_Vec2d aD;
  D1(theT, aP, aD);
  return aP.Translated(-Shift);
}

// The parameter curve of thePiece through its trims (null: none).
const Geom2d_Curve* BRepGProp_EdgeUse::BasisCurve() const
{
  const Geom2d_Curve* aC = Curve.get();
  while (const Geom2d_TrimmedCurve* aT = dynamic_cast<const Geom2d_TrimmedCurve*>(aC))
    aC = aT->BasisCurve().get();
  return aC;
}

// The degree of thePiece where it is a polynomial curve between its knots
// (a line, a B-spline without weights), -1 otherwise.
int BRepGProp_EdgeUse::PolynomialDegree() const
{
  if (Curve.IsNull())
  {
    const Geom_Curve* aC = Curve3d.get();
    while (const Geom_TrimmedCurve* aT = dynamic_cast<const Geom_TrimmedCurve*>(aC))
      aC = aT->BasisCurve().get();
    if (dynamic_cast<const Geom_Line*>(aC) != nullptr)
      return 1;
    const Geom_BSplineCurve* aB = dynamic_cast<const Geom_BSplineCurve*>(aC);
    return aB != nullptr && !aB->IsRational() ? aB->Degree() : -1;
  }
  const Geom2d_Curve* aC = BasisCurve();
  if (dynamic_cast<const Geom2d_Line*>(aC) != nullptr)
    return 1;
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(aC);
  return aB != nullptr && !aB->IsRational() ? aB->Degree() : -1;
}

// Whether thePiece runs straight and at a steady pace in the parameter
// plane: a line, or a B-spline of degree 1 and two poles.
bool BRepGProp_EdgeUse::IsStraight() const
{
  const Geom2d_Curve* aC = BasisCurve();
  if (aC == nullptr)
    return false;
  if (dynamic_cast<const Geom2d_Line*>(aC) != nullptr)
    return true;
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(aC);
  return aB != nullptr && aB->Degree() == 1 && aB->NbPoles() == 2;
}

// The parameters of thePiece within (theFrom, theTo) where it crosses a
// line u = a value of theUBreaks or v = one of theVBreaks, appended: exact
// on a line, found between samples and refined by Newton's steps (kept in
// the bracket) otherwise.
void BRepGProp_EdgeUse::Crossings(const double theFrom, const double theTo, const std::vector<double>& theUBreaks,
                                const std::vector<double>& theVBreaks, std::vector<double>& theCuts) const
{
  if (theUBreaks.empty() && theVBreaks.empty())
    return;
  const bool    isLine   = !Curve.IsNull() && dynamic_cast<const Geom2d_Line*>(Curve.get()) != nullptr;
  const int     aSamples = isLine ? 1 : 6;
  gp_Pnt2d      aPrev, aNext;
  gp_Vec2d      aD;
  D1(theFrom, aPrev, aD);
  for (int i = 1; i <= aSamples; ++i)
  {
    const double t0 = theFrom + (theTo - theFrom) * (i - 1) / aSamples;
    const double t1 = theFrom + (theTo - theFrom) * i / aSamples;
    D1(t1, aNext, aD);
    for (int k = 0; k < 2; ++k)
    {
      const std::vector<double>& aBreaks = k == 0 ? theUBreaks : theVBreaks;
      const double a0 = k == 0 ? aPrev.X() : aPrev.Y(), a1 = k == 0 ? aNext.X() : aNext.Y();
      for (auto anIt = std::upper_bound(aBreaks.begin(), aBreaks.end(), std::min(a0, a1));
           anIt != aBreaks.end() && *anIt < std::max(a0, a1); ++anIt)
      {
        const double aBreak = *anIt;
        if (isLine)
        {
          theCuts.push_back(t0 + (t1 - t0) * (aBreak - a0) / (a1 - a0));
          continue;
        }
        // Newton's steps kept within the bracket, a halving where one
        // leaves it.
        double aLo = t0, aHi = t1, x = t0 + (t1 - t0) * (aBreak - a0) / (a1 - a0);
        for (int n = 0; n < 48; ++n)
        {
          gp_Pnt2d aM;
          D1(x, aM, aD);
          const double f = (k == 0 ? aM.X() : aM.Y()) - aBreak, aSlope = k == 0 ? aD.X() : aD.Y();
          if (f == 0.0)
            break;
          if ((a0 - aBreak) * f < 0.0)
            aHi = x;
          else
            aLo = x;
          double aNext = aSlope != 0.0 ? x - f / aSlope : aLo - 1.0;
          if (!(aNext > aLo && aNext < aHi))
            aNext = 0.5 * (aLo + aHi);
          const bool isDone = std::abs(aNext - x) <= 1.0e-14 * (std::abs(aLo) + std::abs(aHi));
          x                 = aNext;
          if (isDone || !(aHi - aLo > 1.0e-14 * (std::abs(aLo) + std::abs(aHi))))
            break;
        }
        theCuts.push_back(x);
      }
    }
    aPrev = aNext;
  }
}

// Whether thePiece lies on the line through its ends, along u or v within
// theEps where it is no line: a B-spline whose poles share one
// coordinate (its points, their weighted means, share it too).
bool BRepGProp_EdgeUse::IsOnLine(const double theEps) const
{
  if (IsStraight())
    return true;
  const Geom2d_BSplineCurve* aB = dynamic_cast<const Geom2d_BSplineCurve*>(BasisCurve());
  if (aB == nullptr)
    return false;
  const gp_Pnt2d aStart = Start.Translated(-Shift);
  bool           isU = true, isV = true;
  for (int i = 1; i <= aB->NbPoles() && (isU || isV); ++i)
  {
    const gp_Pnt2d& aP = aB->Pole(i);
    isU                = isU && std::abs(aP.X() - aStart.X()) <= theEps;
    isV                = isV && std::abs(aP.Y() - aStart.Y()) <= theEps;
  }
  return isU || isV;
}
