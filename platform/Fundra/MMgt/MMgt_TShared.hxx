// The usual base of shared classes.
#ifndef MMgt_TShared_HeaderFile
#define MMgt_TShared_HeaderFile

#include <Standard_DefineHandle.hxx>

DEFINE_STANDARD_HANDLE(MMgt_TShared, Standard_Transient)

class MMgt_TShared : public Standard_Transient
{
public:
  // Runs delete on the object itself, so it must come from new and not be touched afterwards.
  Standard_EXPORT void Delete() const override;

  DEFINE_STANDARD_RTTI(MMgt_TShared)
};

#endif
