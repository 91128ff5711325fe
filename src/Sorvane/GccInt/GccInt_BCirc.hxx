// A bisecting locus that is a circle.
#ifndef GccInt_BCirc_HeaderFile
#define GccInt_BCirc_HeaderFile

#include <GccInt_Bisec.hxx>

DEFINE_STANDARD_HANDLE(GccInt_BCirc, GccInt_Bisec)

class GccInt_BCirc : public GccInt_Bisec
{
public:
  Standard_EXPORT GccInt_BCirc(const gp_Circ2d& Circ);

  Standard_EXPORT GccInt_IType ArcType() const override;
  // Returns a copy, so changing the result leaves the locus as it was.
  Standard_EXPORT gp_Circ2d Circle() const override;

  DEFINE_STANDARD_RTTI(GccInt_BCirc)

private:
  // Set once at construction; no method changes it.
  gp_Circ2d myCirc;
};

#endif
