// Keeps the entities of its input that the read actor recognises: the
// actor set on the selection, else that of its transfer reader.  Without
// either, nothing is kept.  The input is the roots of the model
// (IFSelect_SelectModelRoots) until another one is set, so that the
// selection gives the roots that can be transferred.
#ifndef XSControl_SelectForTransfer_HeaderFile
#define XSControl_SelectForTransfer_HeaderFile

#include <IFSelect_SelectExtract.hxx>
#include <XSControl_TransferReader.hxx>

DEFINE_STANDARD_HANDLE(XSControl_SelectForTransfer, IFSelect_SelectExtract)

class XSControl_SelectForTransfer : public IFSelect_SelectExtract
{
public:
  Standard_EXPORT XSControl_SelectForTransfer();
  Standard_EXPORT explicit XSControl_SelectForTransfer(const Handle(XSControl_TransferReader)& theReader);

  void SetReader(const Handle(XSControl_TransferReader)& theReader) { myReader = theReader; }
  const Handle(XSControl_TransferReader)& Reader() const noexcept { return myReader; }
  void SetActor(const Handle(Transfer_ActorOfTransientProcess)& theActor) { myActor = theActor; }
  // The actor set here, else the reader's (null without).
  Standard_EXPORT Handle(Transfer_ActorOfTransientProcess) Actor() const;

  Standard_EXPORT Standard_Boolean Sort(const Standard_Integer theRank, const Handle(Standard_Transient)& theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;
  // "Recognized for Transfer (current actor)", or "(specific actor)" when
  // the selection has its own.
  Standard_EXPORT TCollection_AsciiString ExtractLabel() const override;

  DEFINE_STANDARD_RTTI(XSControl_SelectForTransfer)

private:
  Handle(XSControl_TransferReader)         myReader;
  Handle(Transfer_ActorOfTransientProcess) myActor;
};

#endif
