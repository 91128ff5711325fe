/*
 * Uses the edge links of a start point to find the triangle points around its side, to decide
 * whether two start points are one, and to print them. GetEdgePoints needs local side numbers in
 * the edge fields; CheckSameSP needs the same numbering in both points.
 */
#include <IntPolyh_StartPoint.hxx>

#include <IntPolyh_Triangle.hxx>

#include <cmath>
#include <cstdio>

namespace
{
const Standard_Real THE_SAME_TOLERANCE = 1e-11;
}

Standard_Integer IntPolyh_StartPoint::GetEdgePoints(const IntPolyh_Triangle& theTriangle,
                                                    Standard_Integer&        FirstEdgePoint,
                                                    Standard_Integer&        SecondEdgePoint,
                                                    Standard_Integer&        LastPoint) const
{
  // Mesh 1 goes first, and e1 = -2 (not set) still counts as used: the answer is 1 with the
  // outputs untouched.
  Standard_Integer aSide = 0, anAnswer = 0;
  if (e1 != -1)
  {
    aSide    = e1;
    anAnswer = 1;
  }
  else if (e2 != -1)
  {
    aSide    = e2;
    anAnswer = 2;
  }
  else
    return 0;
  const Standard_Integer P1 = theTriangle.FirstPoint(), P2 = theTriangle.SecondPoint(),
                         P3 = theTriangle.ThirdPoint();
  // LastPoint is the point opposite the side. With e1 = -1 and e2 = 3 the outputs are P3, P1, P2
  // and the answer is 2.
  switch (aSide)
  {
    case 1:
      FirstEdgePoint = P1, SecondEdgePoint = P2, LastPoint = P3;
      break;
    case 2:
      FirstEdgePoint = P2, SecondEdgePoint = P3, LastPoint = P1;
      break;
    case 3:
      FirstEdgePoint = P3, SecondEdgePoint = P1, LastPoint = P2;
      break;
    default:
      break;
  }
  return anAnswer;
}

Standard_Integer IntPolyh_StartPoint::CheckSameSP(const IntPolyh_StartPoint& theOther) const
{
  // A shared edge counts only together with the position along that same
  // edge; "on no edge" (-1) is not an edge to share.
  const Standard_Boolean onEdge1 = e1 >= 0 && theOther.e1 == e1 && lambda1 > -THE_SAME_TOLERANCE
                                   && std::fabs(lambda1 - theOther.lambda1) < THE_SAME_TOLERANCE;
  // The lower bound on lambda2 rejects the unset -1.0, so two unset positions on one edge do not
  // match.
  const Standard_Boolean onEdge2 = e2 >= 0 && theOther.e2 == e2 && lambda2 > -THE_SAME_TOLERANCE
                                   && std::fabs(lambda2 - theOther.lambda2) < THE_SAME_TOLERANCE;
  if (onEdge1 || onEdge2)
    return 1;
  // This point's edges alone choose the branch, so the answer can depend on which of the two
  // points is asked.
  if (e1 == -1 || e2 == -1)
  {
    if (std::fabs(theOther.u1 - u1) < THE_SAME_TOLERANCE && std::fabs(theOther.v1 - v1) < THE_SAME_TOLERANCE)
      return 1;
  }
  else if (e1 == -2 && e2 == -2)
  {
    // With neither edge set, both points are printed and count as distinct.
    Dump(128);
    theOther.Dump(129);
    std::printf("e1==-2 & e2==-2 Can't Check\n");
  }
  return 0;
}

void IntPolyh_StartPoint::Dump() const
{
  std::printf("\nPoint : x=%+8.3eg y=%+8.3eg z=%+8.3eg u1=%+8.3eg v1=%+8.3eg u2=%+8.3eg v2=%+8.3eg\n", x, y, z,
              u1, v1, u2, v2);
  dumpLinks();
}

void IntPolyh_StartPoint::Dump(const Standard_Integer i) const
{
  std::printf("\nPoint(%d) : x=%+8.3eg y=%+8.3eg z=%+8.3eg u1=%+8.3eg v1=%+8.3eg u2=%+8.3eg v2=%+8.3eg\n", i, x,
              y, z, u1, v1, u2, v2);
  dumpLinks();
}

void IntPolyh_StartPoint::dumpLinks() const
{
  std::printf("Triangle S1:%d Edge S1:%d Lambda1:%f Triangle S2:%d Edge S2:%d Lambda2:%f\n", t1, e1, lambda1, t2,
              e2, lambda2);
  // The value printed as Angle is a cosine, or -2.0 while unset.
  std::printf("Angle: %f List Number: %d\n", angle, chainlist);
}
