// Cuts an interval in its middle.  An interval shorter than twice
// Precision::PConfusion() is not cut (the middle is still written).
#ifndef AdvApprox_DichoCutting_HeaderFile
#define AdvApprox_DichoCutting_HeaderFile

#include <AdvApprox_Cutting.hxx>

class AdvApprox_DichoCutting : public AdvApprox_Cutting
{
public:
  DEFINE_STANDARD_ALLOC

  AdvApprox_DichoCutting() noexcept {}

  Standard_EXPORT Standard_Boolean Value(const Standard_Real theA,
                                         const Standard_Real theB,
                                         Standard_Real&      theCuttingValue) const override;
};

#endif
