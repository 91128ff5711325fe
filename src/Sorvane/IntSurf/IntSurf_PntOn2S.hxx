// A point lying on two surfaces: its 3D point and its parameters (U1, V1)
// on the first surface and (U2, V2) on the second.  A plain value: nothing
// ties the point to the parameters, the record keeps what it is given.
// The default value is the origin with all four parameters 0.
#ifndef IntSurf_PntOn2S_HeaderFile
#define IntSurf_PntOn2S_HeaderFile

#include <Standard_Boolean.hxx>
#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>
#include <gp_Pnt.hxx>

class IntSurf_PntOn2S
{
public:
  DEFINE_STANDARD_ALLOC

  IntSurf_PntOn2S() noexcept : pt(0.0, 0.0, 0.0), u1(0.0), v1(0.0), u2(0.0), v2(0.0) {}

  // Sets the point and (U1, V1) when OnFirst, otherwise (U2, V2).
  void SetValue(const gp_Pnt& Pt, const Standard_Boolean OnFirst, const Standard_Real U,
                const Standard_Real V) noexcept
  {
    pt = Pt;
    SetValue(OnFirst, U, V);
  }

  void SetValue(const gp_Pnt& Pt, const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                const Standard_Real V2) noexcept
  {
    pt = Pt;
    SetValue(U1, V1, U2, V2);
  }

  void SetValue(const gp_Pnt& Pt) noexcept { pt = Pt; }

  // (U1, V1) when OnFirst, otherwise (U2, V2); the other pair is unchanged.
  void SetValue(const Standard_Boolean OnFirst, const Standard_Real U, const Standard_Real V) noexcept
  {
    if (OnFirst)
    {
      u1 = U;
      v1 = V;
    }
    else
    {
      u2 = U;
      v2 = V;
    }
  }

  // The four parameters; the point is kept.
  void SetValue(const Standard_Real U1, const Standard_Real V1, const Standard_Real U2,
                const Standard_Real V2) noexcept
  {
    u1 = U1;
    v1 = V1;
    u2 = U2;
    v2 = V2;
  }

  const gp_Pnt& Value() const noexcept { return pt; }

  void ParametersOnS1(Standard_Real& U1, Standard_Real& V1) const noexcept
  {
    U1 = u1;
    V1 = v1;
  }

  void ParametersOnS2(Standard_Real& U2, Standard_Real& V2) const noexcept
  {
    U2 = u2;
    V2 = v2;
  }

  void Parameters(Standard_Real& U1, Standard_Real& V1, Standard_Real& U2, Standard_Real& V2) const noexcept
  {
    U1 = u1;
    V1 = v1;
    U2 = u2;
    V2 = v2;
  }

  // The same 3D point within Tol3D (equality passes); when Tol2D is not 0
  // the parameter pairs on both surfaces must also lie within Tol2D.
  Standard_EXPORT Standard_Boolean IsSame(const IntSurf_PntOn2S& theOther, const Standard_Real Tol3D,
                                          const Standard_Real Tol2D) const noexcept;

private:
  gp_Pnt        pt;
  Standard_Real u1;
  Standard_Real v1;
  Standard_Real u2;
  Standard_Real v2;
};

#endif
