// A bisecting locus that is one branch of a hyperbola.
#ifndef GccInt_BHyper_HeaderFile
#define GccInt_BHyper_HeaderFile

#include <GccInt_Bisec.hxx>

DEFINE_STANDARD_HANDLE(GccInt_BHyper, GccInt_Bisec)

class GccInt_BHyper : public GccInt_Bisec
{
public:
  Standard_EXPORT GccInt_BHyper(const gp_Hypr2d& Hyper);

  Standard_EXPORT GccInt_IType ArcType() const override;
  Standard_EXPORT gp_Hypr2d Hyperbola() const override;

  DEFINE_STANDARD_RTTI(GccInt_BHyper)

private:
  gp_Hypr2d myHyper;
};

#endif
