/*
 * Clips lines, hyperbolas and parabolas to a bounding box, giving the parameter intervals kept and
 * a box built from them. A line is cut axis by axis with divisions. A conic first has its
 * crossings with the sides or faces collected and sorted by parameter; each crossing is then read
 * as an entry or an exit to form segments, and sampled points enlarge the box. The results live in
 * the Intf_Tool object, so BeginParam and EndParam describe the latest box call and the next one
 * overwrites them.
 */
#include <Intf_Tool.hxx>

#include <ElCLib.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_Conic.hxx>
#include <IntAna_IntConicQuad.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp_Hypr.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pln.hxx>

#include <cstdlib>
#include <limits>
#include <utility>

namespace
{
// Precision::Infinite() is a large finite number, 2e100, so multiplying it by a direction
// component gives a finite coordinate, not an infinity or a NaN.
const Standard_Real THE_INFINITE = Precision::Infinite();
// Serves both as the angular tolerance of the plane intersections and as the threshold under which
// a crossing counts as tangential.
const Standard_Real THE_ANGULAR  = Precision::Angular();

// Bounds and open sides of a box, axis by axis.
template <int N>
struct Bounds
{
  // Index 0 is X, 1 is Y and 2 is Z, one less than the index that Coord takes in the gp classes.
  Standard_Real    lo[N], hi[N];
  Standard_Boolean openLo[N], openHi[N];
};

Bounds<2> boundsOf(const Bnd_Box2d& theBox)
{
  Bounds<2> aB;
  // Get includes the gap of the box in the bounds and raises on a void box, so a void domain has
  // to be ruled out before this call.
  theBox.Get(aB.lo[0], aB.lo[1], aB.hi[0], aB.hi[1]);
  aB.openLo[0] = theBox.IsOpenXmin();
  aB.openLo[1] = theBox.IsOpenYmin();
  aB.openHi[0] = theBox.IsOpenXmax();
  aB.openHi[1] = theBox.IsOpenYmax();
  return aB;
}

Bounds<3> boundsOf(const Bnd_Box& theBox)
{
  Bounds<3> aB;
  theBox.Get(aB.lo[0], aB.lo[1], aB.lo[2], aB.hi[0], aB.hi[1], aB.hi[2]);
  aB.openLo[0] = theBox.IsOpenXmin();
  aB.openLo[1] = theBox.IsOpenYmin();
  aB.openLo[2] = theBox.IsOpenZmin();
  aB.openHi[0] = theBox.IsOpenXmax();
  aB.openHi[1] = theBox.IsOpenYmax();
  aB.openHi[2] = theBox.IsOpenZmax();
  return aB;
}

// Overloaded on the box type so that LineBox can pass its arrays without knowing the dimension.
void update(Bnd_Box2d& theBox, const Standard_Real (&theLo)[2], const Standard_Real (&theHi)[2])
{
  theBox.Update(theLo[0], theLo[1], theHi[0], theHi[1]);
}

void update(Bnd_Box& theBox, const Standard_Real (&theLo)[3], const Standard_Real (&theHi)[3])
{
  theBox.Update(theLo[0], theLo[1], theLo[2], theHi[0], theHi[1], theHi[2]);
}

} // namespace

// The clipping bodies, written once for the plane and for space.
struct Intf_ToolAccess
{
  // A line: the interval of each axis whose direction component is not 0,
  // intersected from the whole line.
  template <int N, class Lin, class Box>
  static void LineBox(Intf_Tool& theTool, const Lin& theLine, const Box& theDomain, Box& theOut)
  {
    // Cleared before any early return, so a line that is rejected leaves no segment and a void
    // box.
    theTool.nbSeg = 0;
    theOut.SetVoid();
    if (theDomain.IsWhole())
    {
      // Set opens the box along the direction and Add opens it the opposite way. Sides across a
      // zero component stay closed at the location's coordinate.
      theOut.Set(theLine.Location(), theLine.Direction());
      theOut.Add(theLine.Direction().Reversed());
      theTool.nbSeg           = 1;
      theTool.beginOnCurve[0] = -THE_INFINITE;
      theTool.endOnCurve[0]   = THE_INFINITE;
      return;
    }
    if (theDomain.IsVoid())
      return;

    const Bounds<N> aB = boundsOf(theDomain);
    Standard_Real   aL[N], aD[N];
    // Starts from the whole line and narrows it on each axis. From (0, 0) along (0.6, 0.8) with
    // the domain [3, 6] x [0, 8], X gives 5 to 10 and Y gives 0 to 10, leaving 5 to 10 and an
    // output box of [3, 6] x [4, 8].
    Standard_Real   parmin = -THE_INFINITE, parmax = THE_INFINITE;
    for (int i = 0; i < N; ++i)
    {
      aL[i] = theLine.Location().Coord(i + 1);
      aD[i] = theLine.Direction().Coord(i + 1);
      // The coordinate is constant along this axis, so a division is impossible and a bounds test
      // decides: outside, the line misses the domain; inside, the axis sets no limit.
      if (aD[i] == 0.0)
      {
        if (aL[i] < aB.lo[i] || aL[i] > aB.hi[i])
          return;
        continue;
      }
      // The sign of the direction tells which bound is met first. From 5 along -1 with bounds 0
      // and 3, aFromHi is 2 and aFromLo is 5, so the interval is 2 to 5. An open side puts its
      // bound at infinity on the matching end.
      const Standard_Real aFromLo = aB.openLo[i] ? (aD[i] > 0.0 ? -THE_INFINITE : THE_INFINITE)
                                                 : (aB.lo[i] - aL[i]) / aD[i];
      const Standard_Real aFromHi = aB.openHi[i] ? (aD[i] > 0.0 ? THE_INFINITE : -THE_INFINITE)
                                                 : (aB.hi[i] - aL[i]) / aD[i];
      parmin = Max(parmin, aD[i] > 0.0 ? aFromLo : aFromHi);
      parmax = Min(parmax, aD[i] > 0.0 ? aFromHi : aFromLo);
    }
    theTool.nbSeg           = 1;
    theTool.beginOnCurve[0] = parmin;
    theTool.endOnCurve[0]   = parmax;

    Standard_Real aLo[N], aHi[N];
    for (int i = 0; i < N; ++i)
    {
      if (aD[i] == 0.0)
      {
        aLo[i] = aHi[i] = aL[i];
        continue;
      }
      const Standard_Real a = aL[i] + parmin * aD[i];
      const Standard_Real b = aL[i] + parmax * aD[i];
      // With a negative component the start of the interval has the larger coordinate, so the two
      // ends are put in order for the box.
      aLo[i]                = Min(a, b);
      aHi[i]                = Max(a, b);
    }
    update(theOut, aLo, aHi);
  }

  // Sorts the crossings by increasing parameter (first least remaining
  // parameter swapped into place).
  static void Sort(Intf_Tool& theTool, const Standard_Integer theNb)
  {
    for (Standard_Integer i = 0; i + 1 < theNb; ++i)
    {
      Standard_Integer aMin = i;
      for (Standard_Integer j = i + 1; j < theNb; ++j)
        if (theTool.parint[j] < theTool.parint[aMin])
          aMin = j;
      if (aMin == i)
        continue;
      // One crossing is spread over five parallel arrays, so all five must be swapped together or
      // a parameter would be paired with another crossing's side and point.
      std::swap(theTool.parint[i], theTool.parint[aMin]);
      std::swap(theTool.bord[i], theTool.bord[aMin]);
      std::swap(theTool.xint[i], theTool.xint[aMin]);
      std::swap(theTool.yint[i], theTool.yint[aMin]);
      std::swap(theTool.zint[i], theTool.zint[aMin]);
    }
  }

  static void Record(Intf_Tool& theTool, Standard_Integer& theNb, const Standard_Real theX, const Standard_Real theY,
                     const Standard_Real theZ, const Standard_Real theParam, const Standard_Integer theSide)
  {
    // A line or plane cuts these conics in at most two points, so four sides give at most 8
    // crossings and six faces at most 12.
    if (theNb >= 12)
      return;
    theTool.xint[theNb]   = theX;
    theTool.yint[theNb]   = theY;
    theTool.zint[theNb]   = theZ;
    theTool.parint[theNb] = theParam;
    theTool.bord[theNb]   = theSide;
    ++theNb;
  }

  // The crossings of a 2D conic with the sides of the domain that are not
  // open, each on its half-open range.
  template <class Conic>
  static Standard_Integer Inters2d(Intf_Tool& theTool, const Conic& theCurve, const Bnd_Box2d& theDomain)
  {
    const Bounds<2>          aB = boundsOf(theDomain);
    const Standard_Real      Xmin = aB.lo[0], Ymin = aB.lo[1], Xmax = aB.hi[0], Ymax = aB.hi[1];
    Standard_Integer         aNb = 0;
    IntAna2d_AnaIntersection anInter;
    // The side number is kept in bord, where Conic2dBox uses it to pick the side's direction, so
    // both must keep the same numbering.
    for (Standard_Integer aSide = 1; aSide <= 4; ++aSide)
    {
      gp_Lin2d aLine;
      switch (aSide)
      {
        case 1:
          // Here continue leaves the switch and moves on to the next side of the loop, so an open
          // side yields no crossing.
          if (aB.openHi[1])
            continue;
          aLine = gp_Lin2d(gp_Pnt2d(0.0, Ymax), gp_Dir2d(-1.0, 0.0));
          break;
        case 2:
          if (aB.openLo[0])
            continue;
          aLine = gp_Lin2d(gp_Pnt2d(Xmin, 0.0), gp_Dir2d(0.0, -1.0));
          break;
        case 3:
          if (aB.openLo[1])
            continue;
          aLine = gp_Lin2d(gp_Pnt2d(0.0, Ymin), gp_Dir2d(1.0, 0.0));
          break;
        default:
          if (aB.openHi[0])
            continue;
          aLine = gp_Lin2d(gp_Pnt2d(Xmax, 0.0), gp_Dir2d(0.0, 1.0));
          break;
      }
      // The curve is passed first, which is why ParameterOnFirst below is the parameter on the
      // conic. The line is unbounded, so the range tests afterwards keep just the part that forms
      // the side.
      anInter.Perform(theCurve, IntAna2d_Conic(aLine));
      if (!anInter.IsDone() || anInter.IsEmpty())
        continue;
      for (Standard_Integer i = 1; i <= anInter.NbPoints(); ++i)
      {
        const IntAna2d_IntPoint& aP = anInter.Point(i);
        const Standard_Real      x = aP.Value().X(), y = aP.Value().Y(), u = aP.ParameterOnFirst();
        switch (aSide)
        {
          // Each side owns one of its two corners, so a crossing exactly at a corner is counted
          // once: (Xmin, Ymax) fails here on Xmin < x and is taken by side 2. The fixed coordinate
          // is stored from the box, not from the computed point.
          case 1:
            if (Xmin < x && x <= Xmax)
              Record(theTool, aNb, x, Ymax, 0.0, u, aSide);
            break;
          case 2:
            if (Ymin < y && y <= Ymax)
              Record(theTool, aNb, Xmin, y, 0.0, u, aSide);
            break;
          case 3:
            if (Xmin <= x && x < Xmax)
              Record(theTool, aNb, x, Ymin, 0.0, u, aSide);
            break;
          default:
            if (Ymin <= y && y < Ymax)
              Record(theTool, aNb, Xmax, y, 0.0, u, aSide);
            break;
        }
      }
    }
    Sort(theTool, aNb);
    return aNb;
  }

  // The crossings of a conic in space with the faces of the domain that are
  // not open, each on its half-open ranges; neighbours closer than the
  // smallest normal double in parameter are one.
  template <class Conic>
  static Standard_Integer Inters3d(Intf_Tool& theTool, const Conic& theCurve, const Bnd_Box& theDomain)
  {
    const Bounds<3>     aB = boundsOf(theDomain);
    const Standard_Real Xmin = aB.lo[0], Ymin = aB.lo[1], Zmin = aB.lo[2];
    const Standard_Real Xmax = aB.hi[0], Ymax = aB.hi[1], Zmax = aB.hi[2];
    Standard_Integer    aNb = 0;
    for (Standard_Integer aFace = 1; aFace <= 6; ++aFace)
    {
      // Faces 1 to 3 are the minimum sides of X, Y and Z, and 4 to 6 the maximum sides. Face 5
      // gives axis 1, that is Ymax.
      const int           anAxis = (aFace - 1) % 3;
      const bool          isMin  = aFace <= 3;
      const Standard_Real aSign  = isMin ? 1.0 : -1.0;
      if (isMin ? aB.openLo[anAxis] : aB.openHi[anAxis])
        continue;
      const Standard_Real aBound = isMin ? aB.lo[anAxis] : aB.hi[anAxis];
      Standard_Real       aCoef[3] = {0.0, 0.0, 0.0};
      aCoef[anAxis]                = aSign;
      // The plane is written so that its normal points into the box: Xmin = 1 gives x - 1 = 0, and
      // Xmax = 4 gives -x + 4 = 0.
      const IntAna_IntConicQuad anInter(theCurve, gp_Pln(aCoef[0], aCoef[1], aCoef[2], -aSign * aBound),
                                        THE_ANGULAR);
      // A conic parallel to the face or lying in its plane has no isolated crossing to record.
      if (!anInter.IsDone() || anInter.IsParallel() || anInter.LiesInQuadric())
        continue;
      for (Standard_Integer i = 1; i <= anInter.NbPoints(); ++i)
      {
        const gp_Pnt&       aP = anInter.Point(i);
        const Standard_Real u  = anInter.ConicParameter(i);
        Standard_Real       x = aP.X(), y = aP.Y(), z = aP.Z();
        bool                isIn = false;
        // The half-open ranges give a point inside an edge to one of its two faces: on the edge of
        // Xmin and Ymax, face 1 refuses it through y < Ymax and face 5 accepts it. The coordinate
        // across the face is then set to the exact bound.
        switch (aFace)
        {
          case 1:
            isIn = Ymin <= y && y < Ymax && Zmin <= z && z < Zmax;
            x    = Xmin;
            break;
          case 2:
            isIn = Xmin < x && x <= Xmax && Zmin <= z && z < Zmax;
            y    = Ymin;
            break;
          case 3:
            isIn = Xmin < x && x <= Xmax && Ymin < y && y <= Ymax;
            z    = Zmin;
            break;
          case 4:
            isIn = Ymin < y && y <= Ymax && Zmin < z && z <= Zmax;
            x    = Xmax;
            break;
          case 5:
            isIn = Xmin <= x && x < Xmax && Zmin < z && z <= Zmax;
            y    = Ymax;
            break;
          default:
            isIn = Xmin <= x && x < Xmax && Ymin <= y && y < Ymax;
            z    = Zmax;
            break;
        }
        if (isIn)
          Record(theTool, aNb, x, y, z, u, aFace);
      }
    }
    Sort(theTool, aNb);
    // Compacts the sorted arrays in place, comparing each crossing with the last one kept. aKept
    // never passes i, so no unread entry is overwritten. Entries at or beyond the returned count
    // are leftovers and must not be read.
    Standard_Integer aKept = aNb > 0 ? 1 : 0;
    for (Standard_Integer i = 1; i < aNb; ++i)
    {
      if (theTool.parint[i] - theTool.parint[aKept - 1] < std::numeric_limits<Standard_Real>::min())
        continue;
      theTool.parint[aKept] = theTool.parint[i];
      theTool.bord[aKept]   = theTool.bord[i];
      theTool.xint[aKept]   = theTool.xint[i];
      theTool.yint[aKept]   = theTool.yint[i];
      theTool.zint[aKept]   = theTool.zint[i];
      ++aKept;
    }
    return aKept;
  }

  // Turns the sorted crossings into segments: an entering crossing opens a
  // segment (ending at theOpenEnd until an exit), an exit closes the open
  // one (opened at theOpenBegin when none is) and samples it into theOut.
  // theSens(i) tells how crossing i goes (> 0 entering).
  template <class Box, class Sens, class Sampler>
  static void Segments(Intf_Tool& theTool, const Standard_Integer theNb, const Standard_Real theOpenBegin,
                       const Standard_Real theOpenEnd, const Sens& theSens, Box& theOut, const Sampler& theSample)
  {
    // Relies on crossings sorted by parameter. With an exit at -2 and an entry at 3, the exit
    // finds nothing open and makes the segment theOpenBegin to -2; the entry then starts a second
    // one, 3 to theOpenEnd.
    Standard_Boolean isOpen = Standard_False;
    for (Standard_Integer i = 0; i < theNb; ++i)
    {
      const Standard_Real aSens = theSens(i);
      // The curve only grazes the side here, so it neither enters nor leaves and the open state is
      // kept.
      if (Abs(aSens) <= THE_ANGULAR)
        continue;
      if (aSens > 0.0)
      {
        // At most six segments are recorded; a further one ends the walk with the earlier ones
        // kept.
        if (theTool.nbSeg >= 6)
          return;
        theTool.beginOnCurve[theTool.nbSeg] = theTool.parint[i];
        theTool.endOnCurve[theTool.nbSeg]   = theOpenEnd;
        ++theTool.nbSeg;
        isOpen = Standard_True;
        continue;
      }
      if (!isOpen)
      {
        if (theTool.nbSeg >= 6)
          return;
        theTool.beginOnCurve[theTool.nbSeg] = theOpenBegin;
        ++theTool.nbSeg;
      }
      theTool.endOnCurve[theTool.nbSeg - 1] = theTool.parint[i];
      isOpen                                = Standard_False;
      // Sampling waits for the exit because both ends must be known. A segment still open after
      // the last crossing adds no samples.
      theSample(theTool.beginOnCurve[theTool.nbSeg - 1], theTool.endOnCurve[theTool.nbSeg - 1], theOut);
    }
  }

  // Hyperbola or parabola of the plane.
  template <class Conic>
  static void Conic2dBox(Intf_Tool& theTool, const Conic& theCurve, const Bnd_Box2d& theDomain, Bnd_Box2d& theOut)
  {
    theTool.nbSeg = 0;
    theOut.SetVoid();
    if (theDomain.IsWhole())
    {
      theOut.SetWhole();
      wholeCurve(theTool, THE_INFINITE);
      return;
    }
    if (theDomain.IsVoid())
      return;
    const Standard_Integer aNb = Inters2d(theTool, theCurve, theDomain);
    // Without a crossing the curve lies entirely on one side of the boundary, so testing its point
    // at parameter 0 settles which. When inside, the whole domain is returned as the box, which
    // may be larger than the curve needs.
    if (aNb == 0)
    {
      if (!theDomain.IsOut(ElCLib::Value(0.0, theCurve)))
      {
        theOut = theDomain;
        wholeCurve(theTool, THE_INFINITE);
      }
      return;
    }
    // The crossings enter the box first, since the samples taken later leave out the ends of each
    // segment.
    for (Standard_Integer i = 0; i < aNb; ++i)
      theOut.Update(theTool.xint[i], theTool.yint[i]);

    // The sides walked counter-clockwise: 1 top, 2 left, 3 bottom, 4 right.
    static const Standard_Real aSideDir[4][2] = {{-1.0, 0.0}, {0.0, -1.0}, {1.0, 0.0}, {0.0, 1.0}};
    // Cross product of the side's direction with the curve's tangent. The interior is on the left
    // of a counter-clockwise walk, so a positive value means entering: on the top side (-1, 0), a
    // tangent (0, -1) gives 1.
    const auto                 aSens          = [&](const Standard_Integer i) {
      gp_Pnt2d aP;
      gp_Vec2d aV;
      ElCLib::D1(theTool.parint[i], theCurve, aP, aV);
      const Standard_Real* aS = aSideDir[theTool.bord[i] - 1];
      return aS[0] * aV.Y() - aS[1] * aV.X();
    };
    const auto aSample = [&](const Standard_Real theBegin, const Standard_Real theEnd, Bnd_Box2d& theBox) {
      // Bounds truncated toward zero, within [-10, 10] (beyond, nothing is
      // sampled either way).
      const Standard_Integer lo = Standard_Integer(Max(-10.0, Min(10.0, theBegin)));
      const Standard_Integer hi = Standard_Integer(Max(-10.0, Min(10.0, theEnd)));
      // k counts tenths of the parameter, in steps of 0.1 up to 1 on either side of zero and of 1
      // beyond. For 0 to 3, k runs 1 to 11 and then 21, giving parameters 0.1 to 1.1 and 2.1.
      for (Standard_Integer k = 10 * lo + 1; k <= 10 * hi - 1; k += (std::abs(k) > 10 ? 10 : 1))
        theBox.Add(ElCLib::Value(k / 10.0, theCurve));
    };
    Segments(theTool, aNb, -THE_INFINITE, THE_INFINITE, aSens, theOut, aSample);
  }

  // Hyperbola or parabola of space; theLimit bounds the segments left open.
  template <class Conic>
  static void Conic3dBox(Intf_Tool& theTool, const Conic& theCurve, const Bnd_Box& theDomain, Bnd_Box& theOut,
                         const Standard_Real theLimit)
  {
    theTool.nbSeg = 0;
    theOut.SetVoid();
    if (theDomain.IsWhole())
    {
      theOut.SetWhole();
      wholeCurve(theTool, theLimit);
      return;
    }
    if (theDomain.IsVoid())
      return;
    const Standard_Integer aNb = Inters3d(theTool, theCurve, theDomain);
    if (aNb == 0)
    {
      // As in the plane, one point decides for the whole curve, here with theLimit closing the
      // single segment at both ends.
      if (!theDomain.IsOut(ElCLib::Value(0.0, theCurve)))
      {
        theOut = theDomain;
        wholeCurve(theTool, theLimit);
      }
      return;
    }
    for (Standard_Integer i = 0; i < aNb; ++i)
      theOut.Update(theTool.xint[i], theTool.yint[i], theTool.zint[i]);

    // Inward normals of the faces Xmin, Ymin, Zmin, Xmax, Ymax, Zmax.
    const auto aSens = [&](const Standard_Integer i) {
      gp_Pnt aP;
      gp_Vec aV;
      ElCLib::D1(theTool.parint[i], theCurve, aP, aV);
      const int anAxis = (theTool.bord[i] - 1) % 3;
      // The tangent's component along the inward normal. On face 4, Xmax, the normal is -X, so a
      // tangent (2, 0, 0) gives -2, an exit.
      return (theTool.bord[i] <= 3 ? 1.0 : -1.0) * aV.Coord(anAxis + 1);
    };
    const auto aSample = [&](const Standard_Real theBegin, const Standard_Real theEnd, Bnd_Box& theBox) {
      // Keeps the loop finite when a segment is open at its start. A segment entirely outside
      // [-10, 10] makes the start exceed the end, so nothing is sampled.
      const Standard_Real lo = Max(-10.0, theBegin);
      const Standard_Real hi = Min(10.0, theEnd);
      // Steps from the real bounds, with no truncation: 0.5 to 2 gives k = 6 to 11, that is
      // parameters 0.6 to 1.1, and the next k, 21, is past the limit of 19.
      for (Standard_Real k = 10.0 * lo + 1.0; k <= 10.0 * hi - 1.0; k += (Abs(k) <= 10.0 ? 1.0 : 10.0))
        theBox.Add(ElCLib::Value(k / 10.0, theCurve));
    };
    Segments(theTool, aNb, -theLimit, theLimit, aSens, theOut, aSample);
  }

  // Records the curve as one segment, for domains that do not cut it.
  static void wholeCurve(Intf_Tool& theTool, const Standard_Real theLimit)
  {
    theTool.nbSeg           = 1;
    theTool.beginOnCurve[0] = -theLimit;
    theTool.endOnCurve[0]   = theLimit;
  }
};

void Intf_Tool::Lin2dBox(const gp_Lin2d& theLine, const Bnd_Box2d& theDomain, Bnd_Box2d& theBoxLin)
{
  Intf_ToolAccess::LineBox<2>(*this, theLine, theDomain, theBoxLin);
}

void Intf_Tool::LinBox(const gp_Lin& theLine, const Bnd_Box& theDomain, Bnd_Box& theBoxLin)
{
  Intf_ToolAccess::LineBox<3>(*this, theLine, theDomain, theBoxLin);
}

void Intf_Tool::Hypr2dBox(const gp_Hypr2d& theHypr, const Bnd_Box2d& theDomain, Bnd_Box2d& theBoxHypr)
{
  Intf_ToolAccess::Conic2dBox(*this, theHypr, theDomain, theBoxHypr);
}

void Intf_Tool::Parab2dBox(const gp_Parab2d& theParab, const Bnd_Box2d& theDomain, Bnd_Box2d& theBoxParab)
{
  Intf_ToolAccess::Conic2dBox(*this, theParab, theDomain, theBoxParab);
}

void Intf_Tool::HyprBox(const gp_Hypr& theHypr, const Bnd_Box& theDomain, Bnd_Box& theBoxHypr)
{
  // Open ends stop at parameter 100, where the hyperbolic functions still give finite coordinates;
  // a double overflows in cosh above about 710.
  Intf_ToolAccess::Conic3dBox(*this, theHypr, theDomain, theBoxHypr, 100.0);
}

// A parabola clipped like a hyperbola, with its open ends at infinity.
void Intf_Tool::ParabBox(const gp_Parab& theParab, const Bnd_Box& theDomain, Bnd_Box& theBoxParab)
{
  Intf_ToolAccess::Conic3dBox(*this, theParab, theDomain, theBoxParab, THE_INFINITE);
}

// Fills the crossing arrays and returns their count, leaving the segments of the last box call
// alone. Unlike Hypr2dBox it does not test the domain, which must not be void.
Standard_Integer Intf_Tool::Inters2d(const gp_Hypr2d& theCurve, const Bnd_Box2d& theDomain)
{
  return Intf_ToolAccess::Inters2d(*this, theCurve, theDomain);
}

Standard_Integer Intf_Tool::Inters2d(const gp_Parab2d& theCurve, const Bnd_Box2d& theDomain)
{
  return Intf_ToolAccess::Inters2d(*this, theCurve, theDomain);
}

// The count returned is the one left after near-equal parameters are merged. The domain must not
// be void here either.
Standard_Integer Intf_Tool::Inters3d(const gp_Hypr& theCurve, const Bnd_Box& theDomain)
{
  return Intf_ToolAccess::Inters3d(*this, theCurve, theDomain);
}

Standard_Integer Intf_Tool::Inters3d(const gp_Parab& theCurve, const Bnd_Box& theDomain)
{
  return Intf_ToolAccess::Inters3d(*this, theCurve, theDomain);
}

Standard_Real Intf_Tool::BeginParam(const Standard_Integer theIndex) const
{
  // Indices start at 1 while the array starts at 0. When the last box call found nothing, nbSeg is
  // 0 and any index raises.
  if (theIndex < 1 || theIndex > nbSeg)
    Standard_OutOfRange::Raise("Intf_Tool::BeginParam");
  return beginOnCurve[theIndex - 1];
}

Standard_Real Intf_Tool::EndParam(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > nbSeg)
    Standard_OutOfRange::Raise("Intf_Tool::EndParam");
  // An open end reads as 100 after HyprBox and as Precision::Infinite() after the other box
  // methods.
  return endOnCurve[theIndex - 1];
}
