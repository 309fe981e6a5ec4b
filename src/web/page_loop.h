// The game in a web page: the browser calls the frame loop once per
// animation frame, and the loop must return to it each time.
#pragma once

// Hands the frame loop to the browser; does not return.
void run_page_loop();
