/*
 * Normalises periodic parameter ranges and lifts plane elements into a frame of space. Every lift
 * comes down to the point and vec helpers of the class: axes and frames are built from lifted
 * points and directions, and curves from lifted positions with their radii or focal length
 * unchanged.
 */
#include <ElCLib.hxx>

namespace
{
// theU moved by whole periods into [theLow, theLow + thePeriod); a value
// already there is returned untouched, one that rounds onto the upper end
// gives theLow.
Standard_Real shiftInto(const Standard_Real theU, const Standard_Real theLow, const Standard_Real thePeriod)
{
  const Standard_Real aHigh = theLow + thePeriod;
  if (!std::isfinite(theU) || (theU >= theLow && theU < aHigh))
    return theU;
  // floor, unlike truncation, also moves values below the range: -3 with low 0 and period 10 gives
  // floor(-0.3) = -1, hence 7.
  Standard_Real aU = theU - std::floor((theU - theLow) / thePeriod) * thePeriod;
  // Rounding can leave the result one period out: -1e-20 in [0, 10) becomes 10 above, then 0 here.
  if (aU >= aHigh)
    aU -= thePeriod;
  else if (aU < theLow)
    aU += thePeriod;
  if (aU < theLow || aU >= aHigh)
    aU = theLow;
  return aU;
}
} // namespace

void ElCLib::AdjustPeriodic(const Standard_Real UFirst, const Standard_Real ULast, const Standard_Real Precision,
                            Standard_Real& U1, Standard_Real& U2)
{
  const Standard_Real aPeriod = ULast - UFirst;
  // The negated test also rejects a NaN period.
  if (!(aPeriod > 0.0) || !std::isfinite(aPeriod))
    return;
  U1 = shiftInto(U1, UFirst - Precision, aPeriod);
  // U1 must already be final, since it sets the window for U2. With range [0, 10] and Precision
  // 0.1, U1 = U2 = 12 gives U1 = 2, while U2 stays 12 inside [2.1, 12.1).
  U2 = shiftInto(U2, U1 + Precision, aPeriod);
}

gp_Pnt ElCLib::To3d(const gp_Ax2& Pos, const gp_Pnt2d& P)
{
  return point(Pos, P.X(), P.Y());
}

gp_Vec ElCLib::To3d(const gp_Ax2& Pos, const gp_Vec2d& V)
{
  return vec(Pos, V.X(), V.Y());
}

gp_Dir ElCLib::To3d(const gp_Ax2& Pos, const gp_Dir2d& V)
{
  return gp_Dir(vec(Pos, V.X(), V.Y()).XYZ());
}

gp_Ax1 ElCLib::To3d(const gp_Ax2& Pos, const gp_Ax2d& A)
{
  return gp_Ax1(To3d(Pos, A.Location()), To3d(Pos, A.Direction()));
}

gp_Ax2 ElCLib::To3d(const gp_Ax2& Pos, const gp_Ax22d& A)
{
  const gp_Dir aX = To3d(Pos, A.XDirection());
  const gp_Dir aY = To3d(Pos, A.YDirection());
  // Taking the normal from the lifted axes keeps Y as stored; using the normal of Pos would flip Y
  // for an indirect frame and reverse the parameter.
  return gp_Ax2(To3d(Pos, A.Location()), aX.Crossed(aY), aX);
}

gp_Lin ElCLib::To3d(const gp_Ax2& Pos, const gp_Lin2d& L)
{
  return gp_Lin(To3d(Pos, L.Position()));
}

gp_Circ ElCLib::To3d(const gp_Ax2& Pos, const gp_Circ2d& C)
{
  return gp_Circ(To3d(Pos, C.Position()), C.Radius());
}

gp_Elips ElCLib::To3d(const gp_Ax2& Pos, const gp_Elips2d& E)
{
  return gp_Elips(To3d(Pos, E.Position()), E.MajorRadius(), E.MinorRadius());
}

gp_Hypr ElCLib::To3d(const gp_Ax2& Pos, const gp_Hypr2d& H)
{
  return gp_Hypr(To3d(Pos, H.Position()), H.MajorRadius(), H.MinorRadius());
}

gp_Parab ElCLib::To3d(const gp_Ax2& Pos, const gp_Parab2d& Prb)
{
  return gp_Parab(To3d(Pos, Prb.Position()), Prb.Focal());
}
