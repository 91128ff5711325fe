// A mesh point of one surface: its position, its parameters on the surface,
// a part-of-common code and a degenerated flag.
//
// The part-of-common code is the outside code of the point against the box
// common to the two meshes (0: inside; bit 1: below XMin, 2: beyond XMax,
// 4: below YMin, 8: beyond YMax, 16: below ZMin, 32: beyond ZMax).  The
// default 1 reads as "below XMin": a point never classified (a point added
// by refinement) counts as outside, which only keeps a triangle in play
// when its other points are inside.
//
// Assignment copies the position and parameters only; the two flags of the
// target stay as they were.
#ifndef IntPolyh_Point_HeaderFile
#define IntPolyh_Point_HeaderFile

#include <Adaptor3d_HSurface.hxx>
#include <Standard_DefineAlloc.hxx>

class IntPolyh_Point
{
public:
  DEFINE_STANDARD_ALLOC

  IntPolyh_Point() noexcept : x(0.0), y(0.0), z(0.0), u(0.0), v(0.0), POC(1), myDegenerated(false) {}

  IntPolyh_Point(const Standard_Real xx, const Standard_Real yy, const Standard_Real zz,
                 const Standard_Real uu, const Standard_Real vv) noexcept
      : x(xx), y(yy), z(zz), u(uu), v(vv), POC(1), myDegenerated(false)
  {
  }

  IntPolyh_Point(const IntPolyh_Point&) noexcept = default;

  Standard_Real    X() const noexcept { return x; }
  Standard_Real    Y() const noexcept { return y; }
  Standard_Real    Z() const noexcept { return z; }
  Standard_Real    U() const noexcept { return u; }
  Standard_Real    V() const noexcept { return v; }
  Standard_Integer PartOfCommon() const noexcept { return POC; }
  Standard_Boolean Degenerated() const noexcept { return myDegenerated; }

  void SetX(const Standard_Real theX) noexcept { x = theX; }
  void SetY(const Standard_Real theY) noexcept { y = theY; }
  void SetZ(const Standard_Real theZ) noexcept { z = theZ; }
  void SetU(const Standard_Real theU) noexcept { u = theU; }
  void SetV(const Standard_Real theV) noexcept { v = theV; }
  void SetPartOfCommon(const Standard_Integer thePOC) noexcept { POC = thePOC; }
  void SetDegenerated(const Standard_Boolean theFlag) noexcept { myDegenerated = theFlag; }

  // Sets the position, the parameters and the part-of-common code.
  void Set(const Standard_Real xx, const Standard_Real yy, const Standard_Real zz, const Standard_Real uu,
           const Standard_Real vv, const Standard_Integer thePOC = 1) noexcept
  {
    x   = xx;
    y   = yy;
    z   = zz;
    u   = uu;
    v   = vv;
    POC = thePOC;
  }

  // Copies position and parameters; the flags stay.
  void Equal(const IntPolyh_Point& theOther) noexcept
  {
    x = theOther.x;
    y = theOther.y;
    z = theOther.z;
    u = theOther.u;
    v = theOther.v;
  }
  IntPolyh_Point& operator=(const IntPolyh_Point& theOther) noexcept
  {
    Equal(theOther);
    return *this;
  }

  // The surface point at the mean parameters of theP1 and theP2.
  Standard_EXPORT void Middle(const Handle(Adaptor3d_HSurface)& theSurface, const IntPolyh_Point& theP1,
                              const IntPolyh_Point& theP2);

  IntPolyh_Point Add(const IntPolyh_Point& theOther) const noexcept
  {
    return IntPolyh_Point(x + theOther.x, y + theOther.y, z + theOther.z, u + theOther.u, v + theOther.v);
  }
  IntPolyh_Point Sub(const IntPolyh_Point& theOther) const noexcept
  {
    return IntPolyh_Point(x - theOther.x, y - theOther.y, z - theOther.z, u - theOther.u, v - theOther.v);
  }
  IntPolyh_Point Multiplication(const Standard_Real theR) const noexcept
  {
    return IntPolyh_Point(x * theR, y * theR, z * theR, u * theR, v * theR);
  }
  // The five coordinates divided by theR; the all-zero point, with a
  // message, when |theR| <= 1e-19.
  Standard_EXPORT IntPolyh_Point Divide(const Standard_Real theR) const;

  IntPolyh_Point operator+(const IntPolyh_Point& theOther) const noexcept { return Add(theOther); }
  IntPolyh_Point operator-(const IntPolyh_Point& theOther) const noexcept { return Sub(theOther); }
  IntPolyh_Point operator*(const Standard_Real theR) const noexcept { return Multiplication(theR); }
  IntPolyh_Point operator/(const Standard_Real theR) const { return Divide(theR); }

  Standard_Real SquareModulus() const noexcept { return x * x + y * y + z * z; }
  Standard_Real SquareDistance(const IntPolyh_Point& theOther) const noexcept
  {
    const Standard_Real dx = theOther.x - x, dy = theOther.y - y, dz = theOther.z - z;
    return dx * dx + dy * dy + dz * dz;
  }
  Standard_Real Dot(const IntPolyh_Point& theOther) const noexcept
  {
    return x * theOther.x + y * theOther.y + z * theOther.z;
  }

  // Position := theA x theB; parameters and flags stay.
  void Cross(const IntPolyh_Point& theA, const IntPolyh_Point& theB) noexcept
  {
    const Standard_Real cx = theA.y * theB.z - theA.z * theB.y;
    const Standard_Real cy = theA.z * theB.x - theA.x * theB.z;
    const Standard_Real cz = theA.x * theB.y - theA.y * theB.x;
    x                      = cx;
    y                      = cy;
    z                      = cz;
  }

  Standard_EXPORT void Dump() const;
  Standard_EXPORT void Dump(const Standard_Integer i) const;

private:
  Standard_Real    x, y, z, u, v;
  Standard_Integer POC;
  Standard_Boolean myDegenerated;
};

#endif
