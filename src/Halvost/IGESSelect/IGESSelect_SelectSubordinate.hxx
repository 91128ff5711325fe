// Keeps the IGES entities whose subordinate entity switch matches a status
// code: 0 to 3 the switch itself; 4 physically dependent (1 or 3); 5
// logically dependent (2 or 3); 6 dependent in any way (1, 2 or 3); any
// other code the same value only.
#ifndef IGESSelect_SelectSubordinate_HeaderFile
#define IGESSelect_SelectSubordinate_HeaderFile

#include <IFSelect_SelectExtract.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_SelectSubordinate, IFSelect_SelectExtract)

class IGESSelect_SelectSubordinate : public IFSelect_SelectExtract
{
public:
  explicit IGESSelect_SelectSubordinate(const Standard_Integer theStatus) : myStatus(theStatus) {}

  Standard_Integer Status() const noexcept { return myStatus; }

  Standard_EXPORT Standard_Boolean Sort(const Standard_Integer                  theRank,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;

  // "IGESEntity, Subordinate " followed by the text of the code.
  Standard_EXPORT TCollection_AsciiString ExtractLabel() const override;

  DEFINE_STANDARD_RTTI(IGESSelect_SelectSubordinate)

private:
  Standard_Integer myStatus;
};

#endif
