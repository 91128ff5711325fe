// A point of the intersection found on a couple of triangles: its position,
// its parameters on both surfaces, the triangle of each mesh it comes from,
// the edge of each mesh it lies on (-1: on no edge, -2: not set) with its
// position Lambda along that edge (-1.0 while unset), the cosine of the
// couple it comes from (-2.0 while unset) and the section line it was
// chained into (-1: none).
#ifndef IntPolyh_StartPoint_HeaderFile
#define IntPolyh_StartPoint_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Macro.hxx>
#include <Standard_Real.hxx>

class IntPolyh_Triangle;

class IntPolyh_StartPoint
{
public:
  DEFINE_STANDARD_ALLOC

  IntPolyh_StartPoint() noexcept
      : x(0.0), y(0.0), z(0.0), u1(0.0), v1(0.0), u2(0.0), v2(0.0), lambda1(-1.0), lambda2(-1.0),
        angle(-2.0), t1(-1), e1(-2), t2(-1), e2(-2), chainlist(-1)
  {
  }

  IntPolyh_StartPoint(const Standard_Real xx, const Standard_Real yy, const Standard_Real zz,
                      const Standard_Real uu1, const Standard_Real vv1, const Standard_Real uu2,
                      const Standard_Real vv2, const Standard_Integer T1, const Standard_Integer E1,
                      const Standard_Real LAM1, const Standard_Integer T2, const Standard_Integer E2,
                      const Standard_Real LAM2, const Standard_Integer theChainList) noexcept
      : x(xx), y(yy), z(zz), u1(uu1), v1(vv1), u2(uu2), v2(vv2), lambda1(LAM1), lambda2(LAM2), angle(-2.0),
        t1(T1), e1(E1), t2(T2), e2(E2), chainlist(theChainList)
  {
  }

  Standard_Real    X() const noexcept { return x; }
  Standard_Real    Y() const noexcept { return y; }
  Standard_Real    Z() const noexcept { return z; }
  Standard_Real    U1() const noexcept { return u1; }
  Standard_Real    V1() const noexcept { return v1; }
  Standard_Real    U2() const noexcept { return u2; }
  Standard_Real    V2() const noexcept { return v2; }
  Standard_Integer T1() const noexcept { return t1; }
  Standard_Integer E1() const noexcept { return e1; }
  Standard_Real    Lambda1() const noexcept { return lambda1; }
  Standard_Integer T2() const noexcept { return t2; }
  Standard_Integer E2() const noexcept { return e2; }
  Standard_Real    Lambda2() const noexcept { return lambda2; }
  Standard_Real    GetAngle() const noexcept { return angle; }
  Standard_Integer ChainList() const noexcept { return chainlist; }

  void SetXYZ(const Standard_Real XX, const Standard_Real YY, const Standard_Real ZZ) noexcept
  {
    x = XX;
    y = YY;
    z = ZZ;
  }
  void SetUV1(const Standard_Real UU1, const Standard_Real VV1) noexcept
  {
    u1 = UU1;
    v1 = VV1;
  }
  void SetUV2(const Standard_Real UU2, const Standard_Real VV2) noexcept
  {
    u2 = UU2;
    v2 = VV2;
  }
  void SetEdge1(const Standard_Integer IE1) noexcept { e1 = IE1; }
  void SetLambda1(const Standard_Real LAM1) noexcept { lambda1 = LAM1; }
  void SetEdge2(const Standard_Integer IE2) noexcept { e2 = IE2; }
  void SetLambda2(const Standard_Real LAM2) noexcept { lambda2 = LAM2; }
  void SetCoupleValue(const Standard_Integer IT1, const Standard_Integer IT2) noexcept
  {
    t1 = IT1;
    t2 = IT2;
  }
  void SetAngle(const Standard_Real theAngle) noexcept { angle = theAngle; }
  void SetChainList(const Standard_Integer ChList) noexcept { chainlist = ChList; }

  void Equal(const IntPolyh_StartPoint& theOther) noexcept { *this = theOther; }

  // The points of theTriangle starting on the local side (1, 2 or 3) named
  // by E1, or by E2 when E1 is -1.  Answers 1 or 2 for the field used, 0
  // when both are -1; the outputs stay as they were for another side.
  Standard_EXPORT Standard_Integer GetEdgePoints(const IntPolyh_Triangle& theTriangle,
                                                 Standard_Integer& FirstEdgePoint,
                                                 Standard_Integer& SecondEdgePoint,
                                                 Standard_Integer& LastPoint) const;

  // 1 when the two points are one: on a shared edge of one mesh at the same
  // position along it, or, for a point at a vertex, at the same parameters
  // on the first surface; else 0.
  Standard_EXPORT Standard_Integer CheckSameSP(const IntPolyh_StartPoint& theOther) const;

  Standard_EXPORT void Dump() const;
  Standard_EXPORT void Dump(const Standard_Integer i) const;

private:
  // The triangle, edge, angle and chain lines of the dumps.
  void dumpLinks() const;

  Standard_Real    x, y, z, u1, v1, u2, v2, lambda1, lambda2, angle;
  Standard_Integer t1, e1, t2, e2, chainlist;
};

#endif
