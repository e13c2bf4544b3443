#pragma once

namespace boltara {

// The keys of a keyboard, for tools on a desktop; a letter stands for its key, in lower case.
class Keys {
 public:
  // The window queues them; they take effect at the start of the next frame.
  static void QueueDown(char key);
  static void QueueUp(char key);

  // From the frame in which it went down to the one in which it goes up.
  static bool GetKey(char key);
  // Only in the frame in which it went down.
  static bool GetKeyDown(char key);
};

}  // namespace boltara
